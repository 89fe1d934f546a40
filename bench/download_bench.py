#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Downloader throughput on loopback: lumora-download against aria2c, curl and the
page-cache limit (five dd segments), served by nginx on 127.0.0.1.

    bench/download_bench.py --tool build/tools/download/lumora-download [--target /dev/shm]
                            [--before other/lumora-download]

Three kinds of run: unthrottled (nginx); 4 MiB/s per connection; and cut. The
last two come from a server of this script's own on 127.0.0.1: throttled, it
paces every byte of each connection from its first, as a line of that speed
would (nginx's limit_rate lets every request start with a second's worth at
once, up to 2 MiB, which favours a client that makes many short requests);
cut, it cuts every second GET (the first, the third, ...) at half of what it
asked for by closing the connection. The programs of one size run interleaved, round after round, and
each figure is the median of its rounds; every output is hashed against its
source. The summary puts Lumora's figures beside the anchors of the same run:
its throughput as a share of the dd limit (also without either program's start,
measured alone in the same run), its time and CPU time against
aria2c's on the throttled download, and its time against curl's (which waits
a second before it resumes) on the cut one.
Not run by ctest.
"""
import argparse
import hashlib
import os
import shutil
import signal
import socket
import statistics
import subprocess
import tempfile
import threading
import time

MIB = 1024 * 1024
SEGMENTS = 5
DD = "dd x5 from page cache"
# aria2c on five connections at any size: its 20 MiB least split would leave
# a 64 MiB file on three.
ARIA = "aria2c -x5 -s5 -k1M"
# The throttled runs: bytes a second per connection.
RATE = 4 * MIB


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        while chunk := f.read(4 * MIB):
            h.update(chunk)
    return h.hexdigest()


def sha256_parts(paths):
    h = hashlib.sha256()
    for path in paths:
        with open(path, "rb") as f:
            while chunk := f.read(4 * MIB):
                h.update(chunk)
    return h.hexdigest()


def ranges(size):
    part = size // SEGMENTS
    return [(i * part, size - 1 if i == SEGMENTS - 1 else (i + 1) * part - 1)
            for i in range(SEGMENTS)]


def timed(commands, cwd):
    """Runs the commands in parallel; returns wall seconds, CPU seconds and the
    largest peak resident size (MiB) among them."""
    # GNU time reports each program's own peak (a forked child's own count would
    # start from this script's size); its CPU time and ours reach us through wait4.
    start = time.perf_counter()
    errors = [tempfile.TemporaryFile() for _ in commands]
    peaks = [tempfile.NamedTemporaryFile(mode="r") for _ in commands]
    procs = [subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", m.name] + c, cwd=cwd,
                              stdout=subprocess.DEVNULL, stderr=e)
             for c, e, m in zip(commands, errors, peaks)]
    cpu = 0.0
    for p, e in zip(procs, errors):
        _, status, usage = os.wait4(p.pid, 0)
        p.returncode = os.waitstatus_to_exitcode(status)
        cpu += usage.ru_utime + usage.ru_stime
        if p.returncode != 0:
            e.seek(0)
            raise RuntimeError(f"{p.args[5]} failed: {e.read().decode(errors='replace')[-400:]}")
    wall = time.perf_counter() - start
    rss = max(int(m.read().split()[-1]) for m in peaks)
    return wall, cpu, rss / 1024


def start_alone(command, rounds=15):
    """Median wall seconds of a program that starts and ends at once."""
    walls = []
    for _ in range(rounds):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        walls.append(time.perf_counter() - start)
    return statistics.median(walls)


def start_nginx(root, port):
    conf = os.path.join(root, "nginx.conf")
    with open(conf, "w") as f:
        f.write(f"""
worker_processes 4;
pid {root}/nginx.pid;
error_log {root}/error.log;
events {{ worker_connections 256; }}
http {{
    access_log off;
    sendfile on;
    tcp_nopush on;
    keepalive_requests 1000;
    client_body_temp_path {root}/tmp;
    proxy_temp_path {root}/tmp;
    fastcgi_temp_path {root}/tmp;
    uwsgi_temp_path {root}/tmp;
    scgi_temp_path {root}/tmp;
    server {{
        listen 127.0.0.1:{port};
        root {root}/www;
    }}
}}
""")
    os.makedirs(os.path.join(root, "tmp"), exist_ok=True)
    proc = subprocess.Popen(["nginx", "-p", root, "-c", conf, "-g", "daemon off;"],
                            stderr=subprocess.DEVNULL)
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.1).close()
            return proc
        except OSError:
            time.sleep(0.05)
    proc.kill()
    raise RuntimeError("nginx did not start")


class FileServer:
    """HTTP/1.1 file server of the script's own on 127.0.0.1, with byte ranges
    and keep-alive. `cut`: every second GET (the first, the third, ...) sends
    half of the bytes asked for and closes the connection; the others are whole
    and keep it open. `rate`: each connection sends at most that many bytes a
    second, every byte of every answer paced from its first, in slices of 16
    KiB, as a line of that speed would carry them; time a connection spends
    idle is not saved up for later."""

    SLICE = 16 * 1024

    def __init__(self, root, port, cut=False, rate=0):
        self.root = root
        self.cut = cut
        self.rate = rate
        self.count = 0
        self.lock = threading.Lock()
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(64)
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                conn, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self.serve, args=(conn,), daemon=True).start()

    def send(self, conn, f, offset, count, due):
        """Sends `count` bytes of the file from `offset`; returns when the
        connection may send its next byte."""
        if not self.rate:
            if count > 0:
                conn.sendfile(f, offset, count)
            return due
        due = max(due, time.monotonic())
        while count > 0:
            wait = due - time.monotonic()
            if wait > 0:
                time.sleep(wait)
            n = min(self.SLICE, count)
            conn.sendfile(f, offset, n)
            offset += n
            count -= n
            due += n / self.rate
        return due

    def serve(self, conn):
        pending = b""
        due = 0.0
        # As nginx does on a kept-alive connection: a slice goes out at once,
        # not after the client's acknowledgement of the one before.
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        try:
            while True:
                while b"\r\n\r\n" not in pending:
                    data = conn.recv(65536)
                    if not data:
                        return
                    pending += data
                head, pending = pending.split(b"\r\n\r\n", 1)
                lines = head.decode("latin-1").split("\r\n")
                path = lines[0].split()[1]
                asked = None
                for line in lines[1:]:
                    name, _, value = line.partition(":")
                    if name.strip().lower() == "range":
                        asked = value.strip()[len("bytes="):]
                file = os.path.join(self.root, path.lstrip("/"))
                size = os.path.getsize(file)
                first, last = 0, size - 1
                if asked:
                    a, _, b = asked.partition("-")
                    first = int(a)
                    last = min(int(b), size - 1) if b else size - 1
                    reply = (f"HTTP/1.1 206 Partial Content\r\n"
                             f"Content-Range: bytes {first}-{last}/{size}\r\n")
                else:
                    reply = "HTTP/1.1 200 OK\r\n"
                length = last - first + 1
                reply += (f"Content-Length: {length}\r\nContent-Type: application/octet-stream"
                          f"\r\nAccept-Ranges: bytes\r\n\r\n")
                with self.lock:
                    self.count += 1
                    cut = self.cut and self.count % 2 == 1
                conn.sendall(reply.encode())
                with open(file, "rb") as f:
                    due = self.send(conn, f, first, length // 2 if cut else length, due)
                if cut:
                    return
        except OSError:
            return
        finally:
            try:
                conn.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            conn.close()

    def restart(self):
        with self.lock:
            self.count = 0

    def close(self):
        self.listener.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True, help="path of lumora-download")
    parser.add_argument("--target", default="/dev/shm", help="folder the files are written to")
    parser.add_argument("--sizes", default="64,512", help="file sizes in MiB")
    parser.add_argument("--limited-sizes", default="64,512", help="sizes for the 4 MiB/s runs")
    parser.add_argument("--cut-sizes", default="64", help="sizes for the cut runs")
    parser.add_argument("--repeat", type=int, default=7, help="rounds unthrottled")
    parser.add_argument("--limited-repeat", type=int, default=3, help="rounds throttled")
    parser.add_argument("--cut-repeat", type=int, default=5, help="rounds cut")
    parser.add_argument("--before", help="another lumora-download to run beside it")
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)
    before = os.path.abspath(args.before) if args.before else None

    root = tempfile.mkdtemp(prefix="lumora-bench-", dir="/dev/shm")
    target = tempfile.mkdtemp(prefix="lumora-bench-out-", dir=args.target)
    os.chmod(root, 0o755)
    www = os.path.join(root, "www")
    os.makedirs(www)
    os.chmod(www, 0o755)
    port = free_port()
    cut_port = free_port()
    slow_port = free_port()
    nginx = None
    cutter = None
    pacer = None
    try:
        unlimited = sorted(int(s) for s in args.sizes.split(",") if s)
        limited = sorted(int(s) for s in args.limited_sizes.split(",") if s)
        cut = sorted(int(s) for s in args.cut_sizes.split(",") if s)
        sizes = sorted(set(unlimited) | set(limited) | set(cut))
        sources = {}
        for size in sizes:
            path = os.path.join(www, f"f{size}.bin")
            with open(path, "wb") as f:
                for _ in range(size):
                    f.write(os.urandom(MIB))
            os.chmod(path, 0o644)
            sources[size] = (path, sha256(path))
        nginx = start_nginx(root, port)
        cutter = FileServer(www, cut_port, cut=True)
        pacer = FileServer(www, slow_port, rate=RATE)

        def cases(size, location):
            url = f"http://127.0.0.1:{port}/{location}f{size}.bin"
            if location == "cut/":
                url = f"http://127.0.0.1:{cut_port}/f{size}.bin"
            elif location == "slow/":
                url = f"http://127.0.0.1:{slow_port}/f{size}.bin"
            out = os.path.join(target, "out.bin")
            parts = [os.path.join(target, f"part{i}") for i in range(SEGMENTS)]
            src = sources[size][0]
            lumora = [("lumora-download -c5", tool)]
            if before:
                lumora.append(("lumora-download -c5 before", before))
            one = [(name, [[path, "-q", "-c", "5", "-o", out, url]], [out])
                   for name, path in lumora]
            one.append((ARIA, [["aria2c", "-q", "-x5", "-s5", "-k1M",
                                            "--allow-overwrite=true", "--file-allocation=none",
                                            "-d", target, "-o", "out.bin", url]], [out]))
            if location == "cut/":
                # curl resumes where the cut left off, after its retry delay.
                one.append(("curl (resumes)", [["curl", "-sS", "--retry", "5", "--retry-delay",
                                                "1", "--retry-all-errors", "-C", "-", "-o", out,
                                                url]], [out]))
                return one
            if location != "":
                return one  # throttled: Lumora's CPU time against aria2c's
            one += [("lumora-download -c1", [[tool, "-q", "-c", "1", "-o", out, url]], [out]),
                    ("curl (one connection)", [["curl", "-sS", "-o", out, url]], [out]),
                    ("curl (five ranges)", [["curl", "-sS", "-r", f"{a}-{b}", "-o", parts[i], url]
                                            for i, (a, b) in enumerate(ranges(size * MIB))],
                     parts)]
            dd = [["dd", f"if={src}", f"of={out}", "bs=1M", "conv=notrunc", "status=none",
                   "iflag=skip_bytes,count_bytes", "oflag=seek_bytes",
                   f"skip={a}", f"seek={a}", f"count={b - a + 1}"]
                  for a, b in ranges(size * MIB)]
            one.append((DD, dd, [out]))
            return one

        def run(size, location, repeat):
            """Every program once per round, the order turning each round; medians."""
            programs = cases(size, location)
            results = {name: [] for name, _, _ in programs}
            for round_ in range(repeat):
                turn = round_ % len(programs)
                for name, commands, outputs in programs[turn:] + programs[:turn]:
                    for path in outputs + [os.path.join(target, "out.bin")]:
                        if os.path.exists(path):
                            os.unlink(path)
                    if name == DD:
                        with open(outputs[0], "wb") as f:
                            f.truncate(size * MIB)
                    cutter.restart()  # every program's first GET is cut
                    wall, cpu, rss = timed(commands, target)
                    digest = sha256(outputs[0]) if len(outputs) == 1 else sha256_parts(outputs)
                    if digest != sources[size][1]:
                        raise RuntimeError(f"{name}: hash mismatch")
                    results[name].append((wall, cpu, rss))
            rows = {}
            for name, runs in results.items():
                wall = statistics.median(r[0] for r in runs)
                cpu = statistics.median(r[1] for r in runs)
                rss = max(r[2] for r in runs)
                rows[name] = (wall, size / wall, cpu, rss)
            return rows

        def show(size, limit, rows):
            for name, (wall, rate, cpu, rss) in rows.items():
                print(f"{size:>5}MiB {limit:>8}  {name:<27} {wall:8.3f} {rate:9.1f} {cpu:7.3f}"
                      f" {rss:8.1f}", flush=True)

        print(f"target folder {args.target}; medians of {args.repeat} interleaved rounds "
              f"unthrottled, {args.limited_repeat} throttled; every output's sha256 checked")
        print(f"{'file':>8} {'limit':>8}  {'program':<27} {'wall s':>8} {'MiB/s':>9} {'CPU s':>7}"
              f" {'RSS MiB':>8}")
        summary = []
        # What starting costs alone: the tool maps libcurl and its libraries, dd
        # next to nothing. An address it refuses ends it before any transfer.
        tool_start = start_alone([tool, "-q", "gopher://127.0.0.1/"])
        dd_start = start_alone(["dd", "if=/dev/null", "of=/dev/null", "status=none"])
        for size in unlimited:
            rows = run(size, "", args.repeat)
            show(size, "none", rows)
            ours = rows["lumora-download -c5"]
            summary.append(f"{size:>5}MiB unthrottled: lumora-download -c5 {ours[1]:.0f} MiB/s = "
                           f"{ours[1] / rows[DD][1]:.2f} of the dd limit {rows[DD][1]:.0f} MiB/s"
                           f" (goal >= 0.95); {ours[1] / rows[ARIA][1]:.2f} x aria2c")
            transfer, limit = ours[0] - tool_start, rows[DD][0] - dd_start
            summary.append(f"{'':>5}     without the starts (lumora-download {tool_start * 1000:.1f}"
                           f" ms, dd {dd_start * 1000:.1f} ms): {size / transfer:.0f} MiB/s = "
                           f"{limit / transfer:.2f} of the dd limit {size / limit:.0f} MiB/s")
        for size in limited:
            rows = run(size, "slow/", args.limited_repeat)
            show(size, "4m/conn", rows)
            ours, aria = rows["lumora-download -c5"], rows[ARIA]
            summary.append(f"{size:>5}MiB at 4 MiB/s per connection: lumora-download -c5 "
                           f"{ours[0]:.2f} s, aria2c {aria[0]:.2f} s = {ours[0] / aria[0]:.2f}"
                           f" (goal <= 1); CPU {ours[2]:.3f} s against {aria[2]:.3f} s = "
                           f"{ours[2] / aria[2]:.2f} (goal <= 1)")
        for size in cut:
            rows = run(size, "cut/", args.cut_repeat)
            show(size, "cut", rows)
            ours, aria, curl = (rows["lumora-download -c5"], rows[ARIA],
                                rows["curl (resumes)"])
            summary.append(f"{size:>5}MiB every second GET cut at half: lumora-download -c5 "
                           f"{ours[0]:.2f} s, curl {curl[0]:.2f} s = {ours[0] / curl[0]:.2f} "
                           f"(goal <= 1), aria2c {aria[0]:.2f} s = {ours[0] / aria[0]:.1f}")
        print()
        for line in summary:
            print(line)
    finally:
        for server in (cutter, pacer):
            if server is not None:
                server.close()
        if nginx is not None:
            nginx.send_signal(signal.SIGQUIT)
            try:
                nginx.wait(timeout=10)
            except subprocess.TimeoutExpired:
                nginx.kill()
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(target, ignore_errors=True)


if __name__ == "__main__":
    main()
