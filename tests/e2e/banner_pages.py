#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Banner pages on 127.0.0.1 for the end-to-end run and the banner benchmark:
/gg titled 广告 and /news titled 新闻, both a blue strip that asks for /loaded
once its load event has fired.

As a program (banner_e2e.sh): banner_pages.py LOG [REQUESTS] prints its port,
then serves, appending a line to LOG for each /loaded and the path of every
request to REQUESTS. As a module: BannerPages(on_loaded)."""
import http.server
import sys
import threading

PAGE = ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>{title}</title></head>"
        "<body style='margin:0;background:#2050a0;color:#ffffff;height:400px;width:900px'>"
        "<p style='margin:8px 12px;font-size:22px'>Lumora 广告 banner</p>"
        "<script>addEventListener('load', () => fetch('/loaded'));</script>"
        "</body></html>")
TITLES = {"/gg": "广告", "/news": "新闻"}


class BannerPages:
    """Serves the pages from a thread of its own; on_loaded() runs on a server
    thread for every /loaded."""

    def __init__(self, on_loaded, on_request=None):
        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                if on_request:
                    on_request(self.path)
                if self.path == "/loaded":
                    on_loaded()
                title = TITLES.get(self.path)
                body = PAGE.format(title=title).encode() if title else b""
                self.send_response(200 if title else 204)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.port, path)

    def stop(self):
        self.httpd.shutdown()


def main():
    log = sys.argv[1]

    def loaded():
        with open(log, "a") as f:
            f.write("loaded\n")

    def requested(path):
        with open(sys.argv[2], "a") as f:
            f.write(path + "\n")

    pages = BannerPages(loaded, requested if len(sys.argv) > 2 else None)
    print(pages.port, flush=True)
    pages.thread.join()


if __name__ == "__main__":
    main()
