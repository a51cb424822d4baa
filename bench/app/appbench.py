#!/usr/bin/env python3
"""The app-level benchmark: Countdown against a floor program of ours, side by side in one run.

For each program: the time from start until its window is fully drawn as a user sees it (with 100
events in the store, the list on screen once the splash has gone), the peak resident memory (ru_maxrss
from wait4), and, over 30 s of idling with 100 ticking cards, the CPU time used and the frames drawn in
each wall-clock second. Starts are measured twice: the first start on a new home (no caches: shaders
and pipelines are compiled again) and a warm start; the rounds interleave the programs so that a load
on the machine falls on all of them alike.

"Fully drawn" is seen on the screen itself: appbench_watch grabs it every 25 ms and finds the earliest
grab from which on the picture matches the settled one, ticking seconds aside. A frame the program
swapped is not enough: the first frames of a list may still be fading in or empty.

Everything runs under an Xvfb of its own and a private session bus of its own, as on a desktop (the
accessibility bus and the settings portal are asked for there), never the user's. The programs' files
live in a temporary folder (HOME and the XDG folders point there). Frames are counted from the
"frame <ms>" lines both programs print for every frame swapped when DAYSPARK_FRAME_REPORT is set
(app/framereport.h). A peer a user would pick instead, gnome-clocks, is measured beside them when it
is installed.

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


def start_session_bus():
    """A private session bus, as a desktop has one: the programs look for the accessibility bus and
    the settings portal on it. Gives the process and its address."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    address = bus.stdout.readline().decode().strip()
    if not address:
        bus.kill()
        raise RuntimeError("dbus-daemon did not start")
    return bus, address


def environment(home, display, bus):
    env = dict(os.environ)
    for key in ("data", "config", "cache", "runtime"):
        os.makedirs(os.path.join(home, key), mode=0o700, exist_ok=True)
    env.update({
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "DAYSPARK_FRAME_REPORT": "1",
        "DBUS_SESSION_BUS_ADDRESS": bus,
    })
    return env


def new_home(prepared, home):
    """A home as after installing: the prepared store and preferences, no caches."""
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    for key in ("data", "config"):
        source = os.path.join(prepared, key)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(home, key))
    return home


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
                # Nothing more to read (a program that writes no frame lines): wait out the time.
                time.sleep(max(0.0, until - time.time()))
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


class Watch:
    """appbench_watch, grabbing the screen from before a program starts until told to stop."""

    def __init__(self, program, env):
        self.process = subprocess.Popen([program], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        if self.process.stdout.readline().strip() != b"ready":
            raise RuntimeError("appbench_watch did not start")

    def wait_until_still(self, since, seconds, timeout=30):
        """Until the picture has changed after `since` and then stood still for `seconds`."""
        last_change = None
        deadline = since + timeout
        self.pending = b""
        while time.time() < deadline:
            if last_change and time.time() - last_change >= seconds:
                return
            ready, _, _ = select.select([self.process.stdout], [], [], 0.05)
            if not ready:
                continue
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                return
            *lines, self.pending = (self.pending + chunk).split(b"\n")
            for line in lines:
                if line.startswith(b"change "):
                    last_change = max(last_change or 0, int(line.split()[1]) / 1000.0)

    def finish(self):
        """The first change on screen and the moment it was fully drawn, in seconds since the epoch."""
        out, _ = self.process.communicate(b"", timeout=60)
        values = {}
        out = getattr(self, "pending", b"") + out
        out = b"\n".join(line for line in out.split(b"\n") if not line.startswith(b"change "))
        for line in out.decode().splitlines():
            key, _, value = line.partition(" ")
            values[key] = value
        if values.get("drawn", "none") == "none":
            raise RuntimeError(f"appbench_watch saw nothing drawn: {out!r}")
        return int(values["first"]) / 1000.0, int(values["drawn"]) / 1000.0


# After the last change a program makes by itself, how long the picture must hold to count as settled
# (more than two ticks of a seconds display).
SETTLE_SECONDS = 2.5


def measure_start(command, env, watch_program, wait_splash, reports_frames=True):
    """Start to fully drawn, start to first pixels, and the peak RSS (MiB)."""
    watch = Watch(watch_program, env)
    run = Run(command, env)
    if reports_frames:
        if wait_splash:
            ready = run.wait_for_frame_after(run.wait_for_state())
        else:
            ready = run.wait_for_frame_after(run.started)
        run.read(ready + SETTLE_SECONDS)
    else:
        watch.wait_until_still(run.started, SETTLE_SECONDS)
    first, drawn = watch.finish()
    rss = run.stop()
    return drawn - run.started, first - run.started, rss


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
    watch = os.path.join(args.build, "bench", "appbench_watch")
    for program in (countdown, floor, prepare, watch):
        if not os.access(program, os.X_OK):
            sys.exit(f"appbench: {program} is not built")
    clocks = shutil.which("gnome-clocks")

    # A screen of our own: the watch grabs all of it, so no other window may share it.
    xvfb, display = start_xvfb()
    bus, bus_address = start_session_bus()
    workdir = tempfile.mkdtemp(prefix="appbench-")
    try:
        homes = {}
        for kind, flag in (("seconds", "--seconds"), ("minutes", "--no-seconds")):
            homes[kind] = os.path.join(workdir, kind)
            subprocess.run([prepare, flag], env=environment(homes[kind], display, bus_address), check=True,
                           stdout=subprocess.DEVNULL)

        def env_of(home):
            return environment(home, display, bus_address)

        programs = {
            "app": ([countdown], homes["seconds"], True),
            "floor": ([floor], os.path.join(workdir, "floor"), True),
        }
        if clocks:
            programs["gnome-clocks"] = ([clocks], os.path.join(workdir, "clocks"), False)
        starts = {(name, kind): [] for name in programs for kind in ("new", "warm")}
        firsts = {(name, kind): [] for name in programs for kind in ("new", "warm")}
        rss = {name: [] for name in programs}
        for round_ in range(args.runs):
            for kind in ("new", "warm"):
                for name, (command, home, reports) in programs.items():
                    if kind == "new":
                        home = new_home(home, os.path.join(workdir, f"new-{name}-{round_}"))
                    drawn, first, peak = measure_start(command, env_of(home), watch, name == "app", reports)
                    starts[(name, kind)].append(drawn)
                    firsts[(name, kind)].append(first)
                    rss[name].append(peak)
                    if kind == "new":
                        shutil.rmtree(home, ignore_errors=True)

        app_cpu, app_frames, app_rss, _ = measure_idle([countdown], env_of(homes["seconds"]), args.idle_seconds)
        floor_cpu, floor_frames, floor_rss, _ = measure_idle([floor], env_of(programs["floor"][1]),
                                                             args.idle_seconds)
        minutes_cpu, minutes_frames, _, minutes_begin = measure_idle(
            [countdown], env_of(homes["minutes"]), args.idle_seconds)
        rss["app"].append(app_rss)
        rss["floor"].append(floor_rss)
    finally:
        for process in (bus, xvfb):
            process.terminate()
            process.wait()
        shutil.rmtree(workdir, ignore_errors=True)

    def line(name, app, base, unit, goal):
        ratio = app / base if base else float("inf")
        verdict = "ok" if ratio <= goal else "OVER"
        print(f"{name:40} {app:9.3f} {unit:4} {base:9.3f} {unit:4} {ratio:6.2f}  (goal <= {goal}) {verdict}")

    def plain(name, app, base, unit):
        ratio = app / base if base else float("inf")
        print(f"{name:40} {app:9.3f} {unit:4} {base:9.3f} {unit:4} {ratio:6.2f}")

    print("\napp-level benchmark: Countdown against the floor (medians; start = until fully drawn)")
    print(f"{'measure':40} {'app':>14} {'floor':>14} {'ratio':>6}")
    for kind, label in (("warm", "warm start"), ("new", "first start on a new home")):
        app_start = median(starts[("app", kind)])
        floor_start = median(starts[("floor", kind)])
        plain(f"{label}, with the splash", app_start, floor_start, "s")
        line(f"{label}, less the splash", app_start - SPLASH_SECONDS, floor_start, "s", START_GOAL)
        plain(f"{label}, first pixels", median(firsts[("app", kind)]), median(firsts[("floor", kind)]), "s")
    line("peak RSS", median(rss["app"]), median(rss["floor"]), "MiB", RSS_GOAL)
    line(f"idle CPU over {args.idle_seconds} s, seconds shown", app_cpu, floor_cpu, "s", CPU_GOAL)
    print(f"frames per second, seconds shown:  app {sorted(set(app_frames))}  floor {sorted(set(floor_frames))}")
    exactly_one = all(count == 1 for count in app_frames)
    print(f"  app draws exactly one frame each second: {'yes' if exactly_one else 'NO'}")
    # A frame in the second that starts a minute is the minute's tick; any other is one too many.
    between = sum(count for second, count in enumerate(minutes_frames) if (minutes_begin + second) % 60 != 0)
    print(f"no card showing seconds: {sum(minutes_frames)} frames in {args.idle_seconds} s, "
          f"{between} between minute boundaries (goal: 0), CPU {minutes_cpu:.3f} s")
    if clocks:
        print("\na peer, same run (medians): gnome-clocks")
        for kind, label in (("warm", "warm start"), ("new", "first start on a new home")):
            plain(f"{label}, fully drawn", median(starts[("gnome-clocks", kind)]),
                  median(starts[("floor", kind)]), "s")
        plain("peak RSS", median(rss["gnome-clocks"]), median(rss["floor"]), "MiB")
    else:
        print("\n(gnome-clocks is not installed: no peer measured)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
