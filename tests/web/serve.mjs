// A static file server for the browser build on 127.0.0.1 (a free port), as a test fixture.
// By default every response says Cache-Control: no-cache. With { heuristic: true } it answers as
// `python3 -m http.server` does (the README's server): Last-Modified and no Cache-Control, so the
// browser guesses how long to keep a file; a 304 for an unchanged file; one connection a request.
// `answer(name, request)` may take over a request: return a status, a body, or one of the
// misbehaviours below; undefined serves the file.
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

// What answer() may return besides { status, body }:
export const misbehave = {
    // The connection closes before any answer.
    drop: () => ({ drop: true }),
    // The headers promise the whole file; the connection closes after `bytes` of it.
    cutAt: (bytes) => ({ cutAt: bytes }),
    // `bytes` of the file and then nothing more, the connection left open.
    stallAfter: (bytes) => ({ stallAfter: bytes }),
    // Only `bytes` of the file, with a length that says that is all of it.
    shortened: (bytes) => ({ shortened: bytes }),
};

// Serves the files under `root` (root can be changed later), and under each folder of `mounts`
// ({ '/prefix/': folder }) at its prefix; resolves to { url, setRoot(folder), sent, close() }.
// `sent` counts the bytes sent: { total, byName: Map(name -> body bytes) }.
export function serve(root, mounts = {}, { heuristic = false, answer = () => undefined } = {}) {
    const sent = { total: 0, byName: new Map() };
    const stalled = new Set();
    const server = createServer((request, response) => {
        let base = root;
        let name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        for (const [prefix, folder] of Object.entries(mounts)) {
            if (name.startsWith(prefix)) {
                base = folder;
                name = name.slice(prefix.length - 1);
            }
        }
        const count = (bytes) => sent.byName.set(name, (sent.byName.get(name) || 0) + bytes);
        const special = answer(name, request);
        if (special?.drop) return request.socket.destroy();
        if (special?.status) {
            const body = Buffer.from(special.body ?? '');
            count(body.length);
            response.writeHead(special.status, { 'Content-Type': special.type || 'text/html; charset=utf-8',
                'Content-Length': body.length }).end(body);
            return;
        }
        const path = normalize(join(base, name === '/' ? '/tiara.html' : name));
        let stat = null;
        try {
            if (path.startsWith(base + sep) && statSync(path).isFile()) stat = statSync(path);
        } catch {
            stat = null;
        }
        if (!stat) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
            return;
        }
        const headers = { 'Content-Type': types[extname(path)] || 'application/octet-stream' };
        if (heuristic) {
            // Whole seconds, as HTTP dates have them.
            const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
            headers['Last-Modified'] = modified.toUTCString();
            headers.Connection = 'close';
            const since = Date.parse(request.headers['if-modified-since'] || '');
            if (since >= modified.getTime()) {
                response.writeHead(304, headers).end();
                return;
            }
        } else {
            headers['Cache-Control'] = 'no-cache';
        }
        if (special?.shortened !== undefined || special?.cutAt !== undefined || special?.stallAfter !== undefined) {
            const data = readFileSync(path);
            const part = data.subarray(0, special.shortened ?? special.cutAt ?? special.stallAfter);
            response.writeHead(200, { ...headers, 'Content-Length': special.shortened !== undefined ? part.length : data.length });
            count(part.length);
            if (special.shortened !== undefined) response.end(part);
            else if (special.cutAt !== undefined) response.write(part, () => request.socket.destroy());
            else {
                response.write(part);
                stalled.add(response);
            }
            return;
        }
        response.writeHead(200, { ...headers, 'Content-Length': stat.size });
        count(stat.size);
        createReadStream(path).pipe(response);
    });
    server.on('connection', (socket) => socket.on('close', () => { sent.total += socket.bytesWritten; }));
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                sent,
                setRoot: (folder) => { root = folder; },
                close: () => new Promise((done) => {
                    for (const response of stalled) response.destroy();
                    server.closeAllConnections();
                    server.close(done);
                }),
            });
        });
    });
}
