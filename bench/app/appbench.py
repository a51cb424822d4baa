#!/usr/bin/env python3
"""The app-level benchmark: Countdown against a floor program of ours, side by side in one run.

For each program: the time from start to its first frame (with 100 events in the store, the list on
screen once the splash has gone), the peak resident memory (ru_maxrss from wait4), and, over 30 s of
idling with 100 ticking cards, the CPU time used and the frames drawn in each wall-clock second.

Frames are counted from the "frame <ms>" lines both programs print for every frame swapped when
DAYSPARK_FRAME_REPORT is set (app/framereport.h). Everything runs under the X display in DISPLAY;
without one, an Xvfb of its own on a free display. The app's files live in a temporary folder
(XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR point there), never the user's.

    appbench.py BUILD_DIR [--idle-seconds 30] [--runs 3]
"""
import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

START_GOAL = 1.3
RSS_GOAL = 1.15
CPU_GOAL = 1.2
# The splash the app shows before its list, by design.
SPLASH_SECONDS = 1.0


def free_display():
    for number in range(94, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return number
    raise RuntimeError("no free X display")


def start_xvfb():
    number = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return xvfb, f":{number}"
        time.sleep(0.05)
    xvfb.kill()
    raise RuntimeError("Xvfb did not start")


def environment(home, display):
    env = dict(os.environ)
    for key in ("data", "config", "cache", "runtime"):
        os.makedirs(os.path.join(home, key), mode=0o700, exist_ok=True)
    env.update({
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "DAYSPARK_FRAME_REPORT": "1",
        # No session bus: neither program talks to the desktop.
        "DBUS_SESSION_BUS_ADDRESS": "disabled:",
    })
    return env


class Run:
    """One program, started and followed through its frame lines."""

    def __init__(self, command, env):
        self.started = time.time()
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.frames = []
        self.states = []
        self.buffer = b""

    def read(self, until):
        while time.time() < until:
            ready, _, _ = select.select([self.process.stdout], [], [], max(0.0, until - time.time()))
            if not ready:
                break
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                break
            self.buffer += chunk
            *lines, self.buffer = self.buffer.split(b"\n")
            for line in lines:
                if line.startswith(b"frame "):
                    self.frames.append(int(line.split()[1]) / 1000.0)
                elif line.startswith(b"state "):
                    self.states.append(int(line.split()[1]) / 1000.0)

    def wait_for_state(self, timeout=30):
        deadline = time.time() + timeout
        while not self.states and time.time() < deadline:
            self.read(min(deadline, time.time() + 0.05))
        if not self.states:
            raise RuntimeError(f"no launch state from {self.process.args[0]}")
        return self.states[0]

    def wait_for_frame_after(self, moment, timeout=30):
        deadline = time.time() + timeout
        while time.time() < deadline:
            later = [f for f in self.frames if f >= moment]
            if later:
                return later[0]
            self.read(min(deadline, time.time() + 0.05))
        raise RuntimeError(f"no frame from {self.process.args[0]}")

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        """Ends the program and gives its peak resident memory in MiB."""
        self.process.send_signal(signal.SIGTERM)
        _, _, usage = os.wait4(self.process.pid, 0)
        self.process.returncode = 0
        return usage.ru_maxrss / 1024.0


def measure_start(command, env, wait_splash):
    run = Run(command, env)
    first = run.wait_for_frame_after(run.started)
    shown = first
    if wait_splash:
        # The list's first frame follows the move from the splash to the list, which comes after the
        # splash's one second by design: that second is left out.
        shown = run.wait_for_frame_after(run.wait_for_state()) - SPLASH_SECONDS
    rss = run.stop()
    return shown - run.started, first - run.started, rss


def measure_idle(command, env, seconds):
    run = Run(command, env)
    first = run.wait_for_frame_after(run.started)
    # Settle: splash gone, fonts and caches warm; then start on a whole second.
    settle_until = first + SPLASH_SECONDS + 3
    run.read(settle_until)
    begin = int(time.time()) + 1
    run.read(begin)
    cpu_before = run.cpu_seconds()
    run.read(begin + seconds)
    cpu = run.cpu_seconds() - cpu_before
    rss = run.stop()
    per_second = [0] * seconds
    for frame in run.frames:
        slot = int(frame - begin)
        if 0 <= slot < seconds:
            per_second[slot] += 1
    return cpu, per_second, rss, begin


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--idle-seconds", type=int, default=30)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    countdown = os.path.join(args.build, "app", "Countdown")
    floor = os.path.join(args.build, "bench", "appbench_floor")
    prepare = os.path.join(args.build, "bench", "appbench_prepare")
    for program in (countdown, floor, prepare):
        if not os.access(program, os.X_OK):
            sys.exit(f"appbench: {program} is not built")

    xvfb = None
    display = os.environ.get("DISPLAY")
    if not display:
        xvfb, display = start_xvfb()
    workdir = tempfile.mkdtemp(prefix="appbench-")
    try:
        homes = {}
        for kind, flag in (("seconds", "--seconds"), ("minutes", "--no-seconds")):
            homes[kind] = os.path.join(workdir, kind)
            subprocess.run([prepare, flag], env=environment(homes[kind], display), check=True,
                           stdout=subprocess.DEVNULL)

        app_env = environment(homes["seconds"], display)
        floor_env = environment(os.path.join(workdir, "floor"), display)

        starts = {"app": [], "floor": []}
        rss = {"app": [], "floor": []}
        for _ in range(args.runs):
            shown, _, peak = measure_start([countdown], app_env, wait_splash=True)
            starts["app"].append(shown)
            rss["app"].append(peak)
            shown, _, peak = measure_start([floor], floor_env, wait_splash=False)
            starts["floor"].append(shown)
            rss["floor"].append(peak)

        app_cpu, app_frames, app_rss, _ = measure_idle([countdown], app_env, args.idle_seconds)
        floor_cpu, floor_frames, floor_rss, _ = measure_idle([floor], floor_env, args.idle_seconds)
        minutes_cpu, minutes_frames, _, minutes_begin = measure_idle(
            [countdown], environment(homes["minutes"], display), args.idle_seconds)
        rss["app"].append(app_rss)
        rss["floor"].append(floor_rss)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(workdir, ignore_errors=True)

    def line(name, app, base, unit, goal):
        ratio = app / base if base else float("inf")
        verdict = "ok" if ratio <= goal else "OVER"
        print(f"{name:34} {app:9.3f} {unit:4} {base:9.3f} {unit:4} {ratio:6.2f}  (goal <= {goal}) {verdict}")

    print("\napp-level benchmark: Countdown against the floor (medians)")
    print(f"{'measure':34} {'app':>14} {'floor':>14} {'ratio':>6}")
    line("start to list (less the splash)", median(starts["app"]), median(starts["floor"]), "s", START_GOAL)
    line("peak RSS", median(rss["app"]), median(rss["floor"]), "MiB", RSS_GOAL)
    line(f"idle CPU over {args.idle_seconds} s, seconds shown", app_cpu, floor_cpu, "s", CPU_GOAL)
    print(f"frames per second, seconds shown:  app {sorted(set(app_frames))}  floor {sorted(set(floor_frames))}")
    exactly_one = all(count == 1 for count in app_frames)
    print(f"  app draws exactly one frame each second: {'yes' if exactly_one else 'NO'}")
    # A frame in the second that starts a minute is the minute's tick; any other is one too many.
    between = sum(count for second, count in enumerate(minutes_frames) if (minutes_begin + second) % 60 != 0)
    print(f"no card showing seconds: {sum(minutes_frames)} frames in {args.idle_seconds} s, "
          f"{between} between minute boundaries (goal: 0), CPU {minutes_cpu:.3f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
