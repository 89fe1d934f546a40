#!/usr/bin/env python3
"""Downloader throughput on loopback: lumora-download against aria2c, curl and the
page-cache limit (five dd segments), served by nginx on 127.0.0.1.

    bench/download_bench.py --tool build/tools/download/lumora-download [--target /dev/shm]

Every output is hashed against its source. Not run by ctest.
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
import time

MIB = 1024 * 1024
SEGMENTS = 5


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
        location /slow/ {{ alias {root}/www/; limit_rate 4m; }}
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True, help="path of lumora-download")
    parser.add_argument("--target", default="/dev/shm", help="folder the files are written to")
    parser.add_argument("--sizes", default="64,512", help="file sizes in MiB")
    parser.add_argument("--limited-sizes", default="64", help="sizes for the 4 MB/s runs")
    parser.add_argument("--repeat", type=int, default=3, help="runs per unthrottled case")
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)

    root = tempfile.mkdtemp(prefix="lumora-bench-", dir="/dev/shm")
    target = tempfile.mkdtemp(prefix="lumora-bench-out-", dir=args.target)
    os.chmod(root, 0o755)
    www = os.path.join(root, "www")
    os.makedirs(www)
    os.chmod(www, 0o755)
    port = free_port()
    nginx = None
    try:
        unlimited = sorted(int(s) for s in args.sizes.split(",") if s)
        limited = sorted(int(s) for s in args.limited_sizes.split(",") if s)
        sizes = sorted(set(unlimited) | set(limited))
        sources = {}
        for size in sizes:
            path = os.path.join(www, f"f{size}.bin")
            with open(path, "wb") as f:
                for _ in range(size):
                    f.write(os.urandom(MIB))
            os.chmod(path, 0o644)
            sources[size] = (path, sha256(path))
        nginx = start_nginx(root, port)

        def cases(size, location):
            url = f"http://127.0.0.1:{port}/{location}f{size}.bin"
            out = os.path.join(target, "out.bin")
            parts = [os.path.join(target, f"part{i}") for i in range(SEGMENTS)]
            src = sources[size][0]
            one = [("lumora-download -c5", [[tool, "-q", "-c", "5", "-o", out, url]], [out]),
                   ("lumora-download -c1", [[tool, "-q", "-c", "1", "-o", out, url]], [out]),
                   ("aria2c -x5 -s5", [["aria2c", "-q", "-x5", "-s5", "--allow-overwrite=true",
                                        "--file-allocation=none", "-d", target, "-o", "out.bin",
                                        url]], [out]),
                   ("curl (one connection)", [["curl", "-sS", "-o", out, url]], [out]),
                   ("curl (five ranges)", [["curl", "-sS", "-r", f"{a}-{b}", "-o", parts[i], url]
                                           for i, (a, b) in enumerate(ranges(size * MIB))],
                    parts)]
            if location == "":
                dd = [["dd", f"if={src}", f"of={out}", "bs=1M", "conv=notrunc", "status=none",
                       "iflag=skip_bytes,count_bytes", "oflag=seek_bytes",
                       f"skip={a}", f"seek={a}", f"count={b - a + 1}"]
                      for a, b in ranges(size * MIB)]
                one.append(("dd x5 from page cache", dd, [out]))
            return one

        def run(size, location, repeat):
            rows = []
            for name, commands, outputs in cases(size, location):
                results = []
                for _ in range(repeat):
                    for path in outputs + [os.path.join(target, "out.bin")]:
                        if os.path.exists(path):
                            os.unlink(path)
                    if name.startswith("dd"):
                        with open(outputs[0], "wb") as f:
                            f.truncate(size * MIB)
                    wall, cpu, rss = timed(commands, target)
                    digest = sha256(outputs[0]) if len(outputs) == 1 else sha256_parts(outputs)
                    if digest != sources[size][1]:
                        raise RuntimeError(f"{name}: hash mismatch")
                    results.append((wall, cpu, rss))
                wall = statistics.median(r[0] for r in results)
                cpu = statistics.median(r[1] for r in results)
                rss = max(r[2] for r in results)
                rows.append((name, wall, size / wall, cpu, rss))
            return rows

        print(f"target folder {args.target}, median of {args.repeat} runs unthrottled, "
              "every output's sha256 checked")
        print(f"{'file':>8} {'limit':>8}  {'program':<24} {'wall s':>8} {'MiB/s':>9} {'CPU s':>7}"
              f" {'RSS MiB':>8}")
        for size in unlimited:
            for name, wall, rate, cpu, rss in run(size, "", args.repeat):
                print(f"{size:>5}MiB {'none':>8}  {name:<24} {wall:8.3f} {rate:9.1f} {cpu:7.3f}"
                      f" {rss:8.1f}", flush=True)
        for size in limited:
            for name, wall, rate, cpu, rss in run(size, "slow/", 1):
                print(f"{size:>5}MiB {'4m/conn':>8}  {name:<24} {wall:8.3f} {rate:9.1f} {cpu:7.3f}"
                      f" {rss:8.1f}", flush=True)
    finally:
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
