// A static file server for the browser build on 127.0.0.1 (a free port), as a test fixture.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// Serves the files under `root`, and under each folder of `mounts` ({ '/prefix/': folder }) at
// its prefix; resolves to { url, close() }. A test may answer a request itself: `answer(name,
// response)` (name the path, as '/tiara.data') returns true where it has.
export function serve(root, mounts = {}, answer = () => false) {
    const server = createServer((request, response) => {
        let base = root;
        let name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        if (answer(name, response)) return;
        for (const [prefix, folder] of Object.entries(mounts)) {
            if (name.startsWith(prefix)) {
                base = folder;
                name = name.slice(prefix.length - 1);
            }
        }
        const path = normalize(join(base, name));
        let size = -1;
        try {
            if (path.startsWith(base + sep)) size = statSync(path).isFile() ? statSync(path).size : -1;
        } catch {
            size = -1;
        }
        if (size < 0) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
            return;
        }
        response.writeHead(200, {
            'Content-Type': types[extname(path)] || 'application/octet-stream',
            'Content-Length': size,
            'Cache-Control': 'no-cache',
        });
        createReadStream(path).pipe(response);
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
            });
        });
    });
}
