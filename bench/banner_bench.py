#!/usr/bin/env python3
"""Start-up time and memory of Lumora with and without the banner, under Xvfb.

    bench/banner_bench.py --build build [--runs 7]

Process start to main window shown is measured from the X server: the time of
the MapNotify of the program's first top-level window. Memory is the PSS (and
RSS) summed over the process tree, Lumora's web engine processes included:
with the banner disabled once the window is shown, with the banner enabled
right after the window is shown and again after the banner page has loaded.
The banner page comes from a local HTTP server; Lumora runs from a copy of its
run directory without the updater. Not run by ctest.
"""
import argparse
import ctypes
import http.server
import os
import select
import shutil
import signal
import statistics
import subprocess
import tempfile
import threading
import time

BANNER_PAGE = ("<!DOCTYPE html><html><head><title>广告</title></head>"
               "<body style='margin:0;background:#2050a0;color:white'>"
               "<p style='margin:10px 14px;font-size:20px'>Lumora 广告</p>"
               "<script>addEventListener('load', () => fetch('/loaded'));</script>"
               "</body></html>").encode()

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19


class BannerServer:
    """Serves /gg and notes the beacon that the page sends once loaded."""

    def __init__(self):
        self.loaded = threading.Event()
        self.loaded_at = None
        outer = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                if self.path == "/loaded":
                    outer.loaded_at = time.perf_counter()
                    outer.loaded.set()
                body = BANNER_PAGE if self.path == "/gg" else b""
                self.send_response(200 if self.path == "/gg" else 204)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.address = "http://127.0.0.1:%d/gg" % self.httpd.server_address[1]


class MapWatcher:
    """Reports when a top-level window is mapped on the X display."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)
        root = self.x11.XDefaultRootWindow(self.display)
        self.x11.XSelectInput(self.display, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x11.XFlush(self.display)
        self.fd = self.x11.XConnectionNumber(self.display)

    def drain(self):
        event = (ctypes.c_long * 24)()
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, event)

    def wait_for_map(self, timeout):
        """Seconds on the perf_counter clock when a window was mapped, or None."""
        event = (ctypes.c_long * 24)()
        deadline = time.perf_counter() + timeout
        while True:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, event)
                kind = ctypes.c_int.from_buffer(event, 0).value
                override_redirect = ctypes.c_int.from_buffer(event, 48).value
                if kind == MAP_NOTIFY and not override_redirect:
                    return time.perf_counter()
            left = deadline - time.perf_counter()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def process_tree(root_pid):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except OSError:
            continue
    tree, todo = [], [root_pid]
    while todo:
        pid = todo.pop()
        tree.append(pid)
        todo.extend(children.get(pid, []))
    return tree


def memory_kib(root_pid):
    """PSS and RSS in KiB summed over the process tree."""
    pss = rss = 0
    for pid in process_tree(root_pid):
        try:
            with open("/proc/%d/smaps_rollup" % pid) as f:
                for line in f:
                    if line.startswith("Pss:"):
                        pss += int(line.split()[1])
                    elif line.startswith("Rss:"):
                        rss += int(line.split()[1])
        except OSError:
            continue
    return pss, rss


def stop(process):
    tree = process_tree(process.pid)
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    for pid in tree[1:]:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def run_once(watcher, command, env, server=None):
    watcher.drain()
    if server:
        server.loaded.clear()
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        mapped = watcher.wait_for_map(30)
        if mapped is None:
            raise RuntimeError("no window from " + command[0])
        shown_ms = (mapped - start) * 1000
        at_show = memory_kib(process.pid)
        after_load = None
        if server:
            if not server.loaded.wait(30):
                raise RuntimeError("the banner page did not load")
            loaded_ms = (server.loaded_at - start) * 1000
            time.sleep(1.0)
            after_load = memory_kib(process.pid) + (loaded_ms,)
        else:
            time.sleep(1.0)
            at_show = memory_kib(process.pid)
        return shown_ms, at_show, after_load
    finally:
        stop(process)


def mib(kib):
    return kib / 1024.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    run_dir = os.path.join(args.build, "run")

    scratch = tempfile.mkdtemp(prefix="lumora-banner-bench-")
    for name in ("Lumora", "LumoraBanner", "六十四.db"):
        shutil.copy2(os.path.join(run_dir, name), scratch)
    shutil.copytree(os.path.join(run_dir, "fonts"), os.path.join(scratch, "fonts"))
    lumora = os.path.join(scratch, "Lumora")
    bare = os.path.join(args.build, "bench", "bench_bare_window")
    bare_webengine = os.path.join(args.build, "bench", "bench_bare_window_webengine")

    xvfb, display = start_xvfb()
    server = BannerServer()
    try:
        watcher = MapWatcher(display)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        env.pop("WAYLAND_DISPLAY", None)
        enabled_env = dict(env, LUMORA_BANNER_ADDRESS=server.address)
        disabled_env = dict(env, LUMORA_BANNER_ADDRESS="")

        cases = {"bare Qt window": [], "bare window + web engine linked": [],
                 "Lumora, banner disabled": [], "Lumora, banner enabled": []}
        for _ in range(args.runs):
            cases["bare Qt window"].append(run_once(watcher, [bare], env))
            cases["bare window + web engine linked"].append(run_once(watcher, [bare_webengine], env))
            cases["Lumora, banner disabled"].append(run_once(watcher, [lumora], disabled_env))
            cases["Lumora, banner enabled"].append(run_once(watcher, [lumora], enabled_env, server))

        print("process start to main window shown (X MapNotify), %d runs, median [min-max]:" % args.runs)
        for name, runs in cases.items():
            times = [r[0] for r in runs]
            print("  %-34s %7.1f ms  [%.1f-%.1f]" % (name, statistics.median(times), min(times), max(times)))
        print("memory of the process tree (median PSS / RSS):")
        for name in ("Lumora, banner disabled", "Lumora, banner enabled"):
            runs = cases[name]
            pss = statistics.median(r[1][0] for r in runs)
            rss = statistics.median(r[1][1] for r in runs)
            label = "window shown" if name.endswith("disabled") else "window shown, banner loading"
            print("  %-24s %-30s %7.1f MiB / %7.1f MiB" % (name, label, mib(pss), mib(rss)))
        runs = cases["Lumora, banner enabled"]
        pss = statistics.median(r[2][0] for r in runs)
        rss = statistics.median(r[2][1] for r in runs)
        print("  %-24s %-30s %7.1f MiB / %7.1f MiB" % ("Lumora, banner enabled", "banner loaded",
                                                       mib(pss), mib(rss)))
        loaded = [r[2][2] for r in runs]
        print("process start to banner page loaded (its load event): median %.1f ms [%.1f-%.1f]"
              % (statistics.median(loaded), min(loaded), max(loaded)))
    finally:
        server.httpd.shutdown()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
