#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An update server on 127.0.0.1 whose download never ends.

usage: update_server.py VERSION
Serves the manifest at /update/ (GB18030) naming VERSION, and at /held.zip a
package of 1 MiB whose first half comes at once and the rest a byte at a time,
every half second, until the client goes away: the updater's progress window
stays up for as long as a test looks at it. Prints its address on its first
line.
"""
import http.server
import sys
import time

SIZE = 1 << 20


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):  # noqa: N802 (the name http.server calls)
        host = f"http://127.0.0.1:{self.server.server_port}"
        if self.path == "/update/":
            manifest = (f'<最新版本><版本信息 下载地址="{host}/held.zip" 版本号="{sys.argv[1]}" '
                        f'升级说明="修正若干问题\\r\\改进下载" 签名="{"0" * 128}"/></最新版本>')
            body = manifest.encode("gb18030")
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        elif self.path == "/held.zip":
            self.send_response(200)
            self.send_header("Content-Type", "application/zip")
            self.send_header("Content-Length", str(SIZE))
            self.end_headers()
            try:
                self.wfile.write(b"\0" * (SIZE // 2))
                for _ in range(SIZE // 2 - 1):
                    time.sleep(0.5)
                    self.wfile.write(b"\0")
                    self.wfile.flush()
            except (BrokenPipeError, ConnectionResetError):
                pass  # the download was cancelled
        else:
            self.send_error(404)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(f"http://127.0.0.1:{server.server_port}", flush=True)
server.serve_forever()
