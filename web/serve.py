#!/usr/bin/env python3
"""Serves the web build's folder: the right types for .wasm and the manifest, no caching by
the browser's HTTP cache (the service worker keeps the offline copy), nothing outside the
folder. Usage: serve.py FOLDER PORT [HOST]"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def list_directory(self, path):
        self.send_error(404)
        return None


def main():
    if len(sys.argv) < 3:
        print("usage: serve.py FOLDER PORT [HOST]", file=sys.stderr)
        return 2
    folder, port = sys.argv[1], int(sys.argv[2])
    host = sys.argv[3] if len(sys.argv) > 3 else "0.0.0.0"
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer((host, port), handler) as httpd:
        print(f"serving {folder} on http://{host}:{port}/", flush=True)
        httpd.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
