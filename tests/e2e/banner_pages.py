#!/usr/bin/env python3
"""Banner pages for banner_e2e.sh on 127.0.0.1: /gg titled 广告, /news titled 新闻,
both a blue strip that reports /loaded once loaded. Prints its port, then serves;
each /loaded request appends a line to LOG."""
import http.server
import sys

PAGE = ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>{title}</title></head>"
        "<body style='margin:0;background:#2050a0;color:#ffffff;height:400px;width:900px'>"
        "<p style='margin:8px 12px;font-size:22px'>Lumora 广告 banner</p>"
        "<script>addEventListener('load', () => fetch('/loaded'));</script>"
        "</body></html>")
TITLES = {"/gg": "广告", "/news": "新闻"}
log = sys.argv[1]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/loaded":
            with open(log, "a") as f:
                f.write("loaded\n")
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


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
