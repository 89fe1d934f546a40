#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up, user-interface thread and memory of Lumora with and without its
banner, beside a bare Qt Widgets window, under Xvfb.

    bench/banner_bench.py --build build [--runs 15]

Each round starts, one after the other, the bare window (bench/bare_window.cpp),
Lumora with the banner off (LUMORA_BANNER_ADDRESS empty) and Lumora with the
banner on (a page titled 广告 from a local server, tests/e2e/banner_pages.py).
For every start it takes:

- exec to main window mapped: the X server's MapNotify of the program's first
  top-level window;
- with LUMORA_STALL_LOG (src/app/start_up/StallProbe.h): the longest time the
  user-interface thread kept a 1 ms timer waiting after the first paint, and
  whether the window's native window was made anew; for the banner run, until
  the page has loaded and a second more; for the others, for a second;
- the top-level windows the program mapped, and whether the first one is still
  mapped at the end;
- the PSS (and RSS) of every process of the tree at that point, by kind:
  Lumora, LumoraBanner and the engine's helpers.

The session has its own D-Bus session bus, as a desktop session has: without
one, Qt's accessibility bridge spawns dbus-launch on its first use, before a
window with text is first painted but after a bare window is. Lumora runs from
a copy of its run directory without the updater. Medians of the rounds; the
ratio is the median of the per-round ratios to the bare window. Not run by ctest.
"""
import argparse
import ctypes
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from banner_pages import BannerPages  # noqa: E402

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
IS_VIEWABLE = 2
# Offsets in XMapEvent on 64-bit Linux.
MAP_EVENT_WINDOW = 40
MAP_EVENT_OVERRIDE_REDIRECT = 48
SETTLE_SECONDS = 1.0
START_GOAL = 1.3
BLOCK_GOAL_MS = 16.0
PSS_GOAL_MIB = 100.0


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class MapWatcher:
    """The top-level windows mapped on the X display, with the time of each."""

    def __init__(self, display):
        x11 = self.x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XPending.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(XWindowAttributes)]
        x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        # A window gone by the time it is asked about is an answer, not an error.
        self.on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda display, event: 0)
        x11.XSetErrorHandler(ctypes.cast(self.on_error, ctypes.c_void_p))
        self.display = x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)
        x11.XSelectInput(self.display, x11.XDefaultRootWindow(self.display),
                         SUBSTRUCTURE_NOTIFY_MASK)
        x11.XFlush(self.display)
        self.fd = x11.XConnectionNumber(self.display)
        self.maps = []

    def poll(self, timeout=0.0):
        """Takes the events that are there, waiting up to timeout for the first."""
        event = (ctypes.c_long * 24)()
        if not self.x11.XPending(self.display) and timeout > 0:
            select.select([self.fd], [], [], timeout)
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, event)
            if ctypes.c_int.from_buffer(event, 0).value != MAP_NOTIFY:
                continue
            if ctypes.c_int.from_buffer(event, MAP_EVENT_OVERRIDE_REDIRECT).value:
                continue
            window = ctypes.c_ulong.from_buffer(event, MAP_EVENT_WINDOW).value
            self.maps.append((time.perf_counter(), window))

    def wait_for_map(self, timeout):
        deadline = time.perf_counter() + timeout
        while not self.maps:
            left = deadline - time.perf_counter()
            if left <= 0:
                return None
            self.poll(left)
        return self.maps[0]

    def viewable(self, window):
        attributes = XWindowAttributes()
        if not self.x11.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state == IS_VIEWABLE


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


def start_session_bus():
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return bus, bus.stdout.readline().strip()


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


def kind_of(pid):
    """Lumora, LumoraBanner, or the engine helper's --type."""
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            argv = [a.decode(errors="replace") for a in f.read().split(b"\0") if a]
    except OSError:
        return None
    if len(argv) == 1:
        argv = argv[0].split()  # processes the engine's zygote forks rewrite theirs
    if not argv:
        return None
    name = os.path.basename(argv[0])
    if name == "QtWebEngineProcess":
        for arg in argv:
            if arg.startswith("--type="):
                kind = arg[len("--type="):]
                if kind == "zygote" and any(a == "--no-zygote-sandbox" for a in argv):
                    return "engine zygote (unsandboxed)"
                return "engine " + kind
        return "engine"
    return name


def memory_kib(root_pid):
    """{kind: (PSS, RSS)} in KiB over the process tree; helpers of one kind summed."""
    found = {}
    for pid in process_tree(root_pid):
        kind = kind_of(pid)
        try:
            with open("/proc/%d/smaps_rollup" % pid) as f:
                values = dict(line.split(":", 1) for line in f if ":" in line)
        except OSError:
            continue
        if kind is None:
            continue
        pss = int(values["Pss"].split()[0])
        rss = int(values["Rss"].split()[0])
        old = found.get(kind, (0, 0))
        found[kind] = (old[0] + pss, old[1] + rss)
    return found


def read_probe(path):
    values = {}
    try:
        with open(path) as f:
            for line in f:
                key, value = line.split()
                values[key] = float(value)
    except (OSError, ValueError):
        pass
    return values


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


def run_once(watcher, command, env, probe, loaded=None):
    watcher.poll()
    watcher.maps.clear()
    if loaded:
        loaded.clear()
    if os.path.exists(probe):
        os.remove(probe)
    start = time.perf_counter()
    process = subprocess.Popen(command, env=dict(env, LUMORA_STALL_LOG=probe),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        first = watcher.wait_for_map(30)
        if first is None:
            raise RuntimeError("no window from " + command[0])
        result = {"mapped_ms": (first[0] - start) * 1000}
        if loaded is not None:
            if not loaded.wait(30):
                raise RuntimeError("the banner page did not load")
        deadline = time.perf_counter() + SETTLE_SECONDS
        while time.perf_counter() < deadline:
            watcher.poll(deadline - time.perf_counter())
        result["memory"] = memory_kib(process.pid)
        result.update(read_probe(probe))
        # The probe gives the monotonic clock of the first paint, the clock of
        # perf_counter.
        if result.get("first-paint-monotonic-ms"):
            result["first-paint-ms"] = result["first-paint-monotonic-ms"] - start * 1000
        result["windows_mapped"] = len(watcher.maps)
        result["first_still_mapped"] = watcher.viewable(first[1])
        return result
    finally:
        stop(process)


def mib(kib):
    return kib / 1024.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    run_dir = os.path.join(args.build, "run")

    scratch = tempfile.mkdtemp(prefix="lumora-banner-bench-")
    for name in ("Lumora", "LumoraBanner", "六十四.db"):
        shutil.copy2(os.path.join(run_dir, name), scratch)
    shutil.copytree(os.path.join(run_dir, "fonts"), os.path.join(scratch, "fonts"))
    lumora = os.path.join(scratch, "Lumora")
    bare = os.path.join(args.build, "bench", "bench_bare_window")
    probe = os.path.join(scratch, "stall.log")

    xvfb, display = start_xvfb()
    bus, bus_address = start_session_bus()
    loaded = threading.Event()
    pages = BannerPages(loaded.set)
    try:
        watcher = MapWatcher(display)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                   DBUS_SESSION_BUS_ADDRESS=bus_address, XDG_CONFIG_HOME=scratch)
        env.pop("WAYLAND_DISPLAY", None)
        cases = [("bare Qt Widgets window", [bare], env, None),
                 ("bare window, Chinese label", [bare, "--label", os.path.join(scratch, "fonts")],
                  env, None),
                 ("Lumora, banner off", [lumora], dict(env, LUMORA_BANNER_ADDRESS=""), None),
                 ("Lumora, banner on", [lumora], dict(env, LUMORA_BANNER_ADDRESS=pages.url("/gg")),
                  loaded)]
        results = {name: [] for name, _, _, _ in cases}
        for _ in range(args.runs):
            for name, command, case_env, page_loaded in cases:
                results[name].append(run_once(watcher, command, case_env, probe, page_loaded))
        report(results, args.runs)
    finally:
        pages.stop()
        bus.terminate()
        bus.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)


def report(results, runs):
    bare = results["bare Qt Widgets window"]
    label = results["bare window, Chinese label"]
    print("exec to main window mapped (X MapNotify), %d interleaved rounds, median [min-max], "
          "ratio to the bare window and to the window with a Chinese label:" % runs)
    for name, rounds in results.items():
        times = [r["mapped_ms"] for r in rounds]
        ratio = statistics.median(r["mapped_ms"] / b["mapped_ms"] for r, b in zip(rounds, bare))
        to_label = statistics.median(r["mapped_ms"] / b["mapped_ms"] for r, b in zip(rounds, label))
        goal = "" if rounds is bare or rounds is label else "  (goal <= %.1f)" % START_GOAL
        print("  %-28s %6.1f ms [%.1f-%.1f]  %.2f x  %.2f x%s"
              % (name, statistics.median(times), min(times), max(times), ratio, to_label, goal))
    print("exec to the window's first paint on the screen (LUMORA_STALL_LOG), median:")
    for name, rounds in results.items():
        painted = [r["first-paint-ms"] for r in rounds if "first-paint-ms" in r]
        if painted:
            ratio = statistics.median(r["first-paint-ms"] / b["first-paint-ms"]
                                      for r, b in zip(rounds, bare)
                                      if "first-paint-ms" in r and "first-paint-ms" in b)
            print("  %-28s %6.1f ms  %.2f x" % (name, statistics.median(painted), ratio))
    print("longest user-interface thread block after the first paint, median [max] "
          "(goal: none over %.0f ms with the banner on):" % BLOCK_GOAL_MS)
    for name, rounds in results.items():
        blocks = [r.get("longest-block-ms", float("nan")) for r in rounds]
        worst = max(rounds, key=lambda r: r.get("longest-block-ms", 0))
        print("  %-24s %6.1f ms [%.1f, ending %.0f ms after the first paint]"
              % (name, statistics.median(blocks), max(blocks),
                 worst.get("longest-block-end-ms", float("nan"))))
    print("the main window's native window (goal: one for the whole run):")
    for name, rounds in results.items():
        changes = sum(int(r.get("window-changes", 0)) for r in rounds)
        extra = sum(r["windows_mapped"] - 1 for r in rounds)
        gone = sum(0 if r["first_still_mapped"] else 1 for r in rounds)
        print("  %-24s made anew %d times, %d further top-level maps, first window gone %d times"
              " in %d runs" % (name, changes, extra, gone, len(rounds)))
    print("memory once settled (the banner page loaded), median PSS / RSS per process kind "
          "(goal: total PSS with the banner <= %.0f MiB, Lumora as without it):" % PSS_GOAL_MIB)
    for name, rounds in results.items():
        kinds = sorted({kind for r in rounds for kind in r["memory"]})
        print("  %s" % name)
        for kind in kinds:
            pss = statistics.median(r["memory"].get(kind, (0, 0))[0] for r in rounds)
            rss = statistics.median(r["memory"].get(kind, (0, 0))[1] for r in rounds)
            print("    %-32s %7.1f MiB / %7.1f MiB" % (kind, mib(pss), mib(rss)))
        total = statistics.median(sum(p for p, _ in r["memory"].values()) for r in rounds)
        print("    %-32s %7.1f MiB" % ("the whole tree", mib(total)))

if __name__ == "__main__":
    main()
