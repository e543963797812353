// A static file server for the browser build on 127.0.0.1 (a free port), as a test fixture.
// By default every response says Cache-Control: no-cache. With { heuristic: true } it answers as
// `python3 -m http.server` does (the README's server): Last-Modified and no Cache-Control, so the
// browser guesses how long to keep a file; a 304 for an unchanged file; one connection a request.
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.gz': 'application/gzip',
    '.webmanifest': 'application/manifest+json',
};

const typeOf = (path) => types[extname(path)] || 'application/octet-stream';

// Ways for a test's answer() to misbehave with the file at `path`.
export const misbehave = {
    // The headers promise the whole file; the connection closes after `bytes` of it.
    cutAt(response, path, bytes) {
        const data = readFileSync(path);
        response.writeHead(200, { 'Content-Type': typeOf(path), 'Content-Length': data.length });
        response.write(data.subarray(0, bytes), () => response.socket.destroy());
    },
    // `bytes` of the file and then nothing more, the connection left open until the server closes.
    stallAfter(response, path, bytes) {
        const data = readFileSync(path);
        response.writeHead(200, { 'Content-Type': typeOf(path), 'Content-Length': data.length });
        response.write(data.subarray(0, bytes));
    },
    // Only `bytes` of the file, with a length that says that is all of it.
    shortened(response, path, bytes) {
        const data = readFileSync(path).subarray(0, bytes);
        response.writeHead(200, { 'Content-Type': typeOf(path), 'Content-Length': data.length }).end(data);
    },
    // The file, once `promise` has settled.
    after(response, path, promise) {
        promise.then(() => {
            response.writeHead(200, { 'Content-Type': typeOf(path), 'Content-Length': statSync(path).size });
            createReadStream(path).pipe(response);
        });
    },
};

// Serves the files under `root` (setRoot() changes it), and under each folder of `mounts`
// ({ '/prefix/': folder }) at its prefix; resolves to { url, setRoot(folder), sent, close() },
// `sent.total` counting the bytes sent. A test may answer a request itself: `answer(name,
// response, path)` (name the path asked for, as '/tiara.html'; path the file that would be
// served, or null) returns true where it has.
export function serve(root, mounts = {}, answer = () => false, { heuristic = false } = {}) {
    const sent = { total: 0 };
    const server = createServer((request, response) => {
        let base = root;
        let name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const asked = name;
        for (const [prefix, folder] of Object.entries(mounts)) {
            if (name.startsWith(prefix)) {
                base = folder;
                name = name.slice(prefix.length - 1);
            }
        }
        const path = normalize(join(base, name));
        let stat = null;
        try {
            if (path.startsWith(base + sep) && statSync(path).isFile()) stat = statSync(path);
        } catch {
            stat = null;
        }
        if (answer(asked, response, stat ? path : null)) return;
        if (!stat) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
            return;
        }
        const headers = { 'Content-Type': typeOf(path) };
        if (heuristic) {
            // Whole seconds, as HTTP dates have them.
            const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
            headers['Last-Modified'] = modified.toUTCString();
            headers.Connection = 'close';
            if (Date.parse(request.headers['if-modified-since'] || '') >= modified.getTime()) {
                response.writeHead(304, headers).end();
                return;
            }
        } else {
            headers['Cache-Control'] = 'no-cache';
        }
        response.writeHead(200, { ...headers, 'Content-Length': stat.size });
        createReadStream(path).pipe(response);
    });
    server.on('connection', (socket) => socket.on('close', () => { sent.total += socket.bytesWritten; }));
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                sent,
                setRoot: (folder) => { root = folder; },
                close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
            });
        });
    });
}
