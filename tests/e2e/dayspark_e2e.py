"""Drives the real Countdown window: a private X server, session bus and accessibility bus, a fresh
XDG home seeded with events through the app's own --restore, real input through xdotool, and the
accessibility tree (pyatspi) to find controls and to wait for what the screen shows.

A test is a function taking an `App` (already started, its list on screen) and raising on failure:

    import dayspark_e2e as e2e

    def test(app):
        app.click(app.find(name="Add Event"))
        app.wait_for(lambda: app.find(name="Save", required=False), "the add form")

    e2e.main(test, events=[e2e.event("Lisbon trip", days=10)])

Run as `script.py COUNTDOWN` (CTest passes the built program). Exits 0 on success, 1 on failure
(with a screenshot and the app's log kept in the test's folder), 77 (skipped) where no X server or
accessibility bus can be started. With E2E_SHOTS=1 every click leaves a screenshot too.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback
import uuid
from datetime import datetime, timedelta, timezone

SKIP = 77


class Skip(Exception):
    pass


def wait_for(predicate, what, timeout=10.0, interval=0.05):
    """Polls `predicate` until it gives a true value, which it returns; fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def stays(predicate, what, duration):
    """Checks that `predicate` keeps holding for `duration` seconds (a bounded watch, for "nothing
    happens" after an input)."""
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        if not predicate():
            raise AssertionError(f"{what} stopped holding")
        time.sleep(0.05)


def instant(moment):
    return moment.astimezone(timezone.utc).isoformat(timespec="milliseconds").replace("+00:00", "Z")


def event(title, emoji="🎉", days=0.0, seconds=0.0, color="purple", count_mode="Countdown", tags=(),
          reminder="None", units=None):
    """An event for the seed, dated `days` plus `seconds` from now (negative: in the past)."""
    now = datetime.now(timezone.utc)
    mode = {"type": "custom", "selectedUnits": list(units)} if units else {"type": "dynamic"}
    return {
        "id": str(uuid.uuid4()).upper(),
        "title": title,
        "emoji": emoji,
        "date": instant(now + timedelta(days=days, seconds=seconds)),
        "color": color,
        "countMode": count_mode,
        "timeDisplayMode": mode,
        "reminderOption": reminder,
        "isArchived": False,
        "savedDate": instant(now - timedelta(days=1)),
        "lastModified": instant(now - timedelta(days=1)),
        "tags": list(tags),
    }


def tag(name):
    now = instant(datetime.now(timezone.utc) - timedelta(days=1))
    return {"id": str(uuid.uuid4()).upper(), "name": name, "isSystemTag": False, "createdDate": now,
            "lastModified": now}


def _free_display_x(env):
    """Starts Xvfb on a display it picks itself (-displayfd), so parallel tests never collide."""
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        raise Skip("Xvfb and xdotool are needed")
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1400x1000x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,), env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 15
    import select
    while time.monotonic() < deadline and not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], 0.2)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        elif xvfb.poll() is not None:
            break
    os.close(read_end)
    if not number.strip():
        xvfb.kill()
        raise Skip("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


class App:
    """One Countdown on its own X server, buses and XDG home."""

    def __init__(self, countdown, folder, width=390, height=844, language=None, theme=None, events=(),
                 tags=(), preferences=None, onboarding_done=True, card_style="Simple"):
        self.countdown = countdown
        self.folder = folder
        self.width, self.height = width, height
        self.processes = []
        self.app = None
        self.shots = 0
        self.env = self._environment(language)
        self._start_buses()
        prefs = {"hasCompletedOnboarding": onboarding_done, "selectedCardStyle": card_style,
                 "hasCreatedFirstEvent": True}
        if theme:
            prefs["AppTheme"] = theme
        prefs.update(preferences or {})
        self._restore(list(events), list(tags), prefs)

    # --- set-up ---------------------------------------------------------------------------------

    def _environment(self, language):
        env = dict(os.environ)
        for key in ("data", "config", "cache", "runtime"):
            os.makedirs(os.path.join(self.folder, key), mode=0o700, exist_ok=True)
        env.update({
            "XDG_DATA_HOME": os.path.join(self.folder, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "XDG_CACHE_HOME": os.path.join(self.folder, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            "HOME": self.folder,
            "TZ": "UTC",
            "LANG": "en_US.UTF-8",
            "LC_ALL": "",
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "NO_AT_BRIDGE": "0",
        })
        env.pop("LANGUAGE", None)
        if language:
            env["LANGUAGE"] = language
            env["LANG"] = {"de": "de_DE.UTF-8"}.get(language, "en_US.UTF-8")
        return env

    def _spawn(self, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, **kwargs)
        self.processes.append(process)
        return process

    def _start_buses(self):
        xvfb, display = _free_display_x(self.env)
        self.processes.append(xvfb)
        self.env["DISPLAY"] = display
        if not shutil.which("dbus-daemon"):
            raise Skip("dbus-daemon is needed")
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise Skip("no session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = next((path for path in ("/usr/libexec/at-spi-bus-launcher",
                                           "/usr/lib/at-spi2-core/at-spi-bus-launcher") if os.path.exists(path)), None)
        if not launcher:
            raise Skip("at-spi2-core is needed")
        self._spawn([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # pyatspi reaches the accessibility bus through the session bus it finds at import.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = self.env[key]
        wait_for(lambda: subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                         "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                                        capture_output=True).returncode == 0, "the accessibility bus", 10)
        try:
            import pyatspi  # noqa: F401
        except ImportError:
            raise Skip("python3-pyatspi is needed")

    def reseed(self, events=(), tags=(), preferences=None):
        """Restores more events, tags or preferences while the app is not running."""
        self._restore(list(events), list(tags), preferences or {})

    def _restore(self, events, tags, preferences):
        backup = {"format": "dayspark-backup", "formatVersion": 1,
                  "createdAt": instant(datetime.now(timezone.utc)),
                  "tags": tags, "events": events, "preferences": preferences}
        path = os.path.join(self.folder, "seed.json")
        with open(path, "w", encoding="utf-8") as file:
            json.dump(backup, file, ensure_ascii=False)
        env = dict(self.env, QT_QPA_PLATFORM="offscreen")
        result = subprocess.run([self.countdown, "--restore", path], env=env, capture_output=True, text=True,
                                timeout=60)
        if result.returncode != 0:
            raise AssertionError(f"seeding failed ({result.returncode}): {result.stdout}{result.stderr}")

    def start(self, extra=()):
        self.log = open(os.path.join(self.folder, "app.log"), "a")
        self.app = self._spawn([self.countdown, *extra], stdout=self.log, stderr=subprocess.STDOUT)
        self.window = wait_for(self._window, "the Countdown window", 30)
        self.xdotool("windowsize", self.window, str(self.width), str(self.height))
        self.xdotool("windowmove", self.window, "0", "0")
        self.xdotool("windowfocus", "--sync", self.window)
        self.root = wait_for(self._accessible_app, "the app on the accessibility bus", 30)
        return self

    def _window(self):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                                env=self.env, capture_output=True, text=True)
        if self.app.poll() is not None:
            raise AssertionError(f"Countdown ended with {self.app.returncode} before its window showed")
        ids = result.stdout.split()
        return ids[0] if ids else None

    def _accessible_app(self):
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            try:
                child = desktop.getChildAtIndex(index)
                if child is not None and child.get_process_id() == self.app.pid:
                    return child
            except Exception:
                continue
        return None

    def quit(self):
        """Ends the app alone (SIGTERM, as a session ending would) and gives its exit status."""
        self.app.terminate()
        try:
            return self.app.wait(10)
        except subprocess.TimeoutExpired:
            self.app.kill()
            return self.app.wait(5)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(5)

    # --- looking ----------------------------------------------------------------------------------

    def alive(self):
        return self.app.poll() is None

    def elements(self, name=None, role=None, contains=None, showing=True, within=None):
        """The accessible elements under the app window whose name is `name` (or contains
        `contains`) and whose role name is `role` ("push button", "check box", ...)."""
        import pyatspi
        found = []

        def visit(node, depth):
            if node is None or depth > 60:
                return
            try:
                node_name = node.name or ""
                node_role = node.getRoleName()
                matches = ((name is None or node_name == name) and (role is None or node_role == role)
                           and (contains is None or contains in node_name))
                if matches and (not showing or node.getState().contains(pyatspi.STATE_SHOWING)):
                    found.append(node)
                for index in range(node.childCount):
                    visit(node.getChildAtIndex(index), depth + 1)
            except Exception:
                return

        if not self.alive():
            raise AssertionError(f"Countdown ended with {self.app.returncode}")
        visit(within if within is not None else self.root, 0)
        return found

    def find(self, name=None, role=None, contains=None, required=True, within=None):
        found = self.elements(name=name, role=role, contains=contains, within=within)
        if not found and required:
            raise AssertionError(f"nothing named {name or contains!r} ({role or 'any role'}) on screen")
        return found[0] if found else None

    def wait_find(self, name=None, role=None, contains=None, timeout=10.0):
        return wait_for(lambda: self.find(name=name, role=role, contains=contains, required=False),
                        f"{name or contains!r} on screen", timeout)

    def wait_for_gone(self, name=None, role=None, contains=None, timeout=10.0):
        wait_for(lambda: self.find(name=name, role=role, contains=contains, required=False) is None,
                 f"{name or contains!r} to leave the screen", timeout)

    def wait_for(self, predicate, what, timeout=10.0):
        return wait_for(predicate, what, timeout)

    @staticmethod
    def extents(element):
        import pyatspi
        box = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    @staticmethod
    def centre(element):
        x, y, width, height = App.extents(element)
        return x + width // 2, y + height // 2

    # --- acting -----------------------------------------------------------------------------------

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True, capture_output=True,
                              text=True).stdout.strip()

    def settled_centre(self, element, timeout=5.0):
        """The element's centre once it has stopped moving: a sheet or tray that is still sliding in
        takes no input yet, and a click aimed at where it will be lands beside it."""
        seen = []

        def still():
            seen.append(self.extents(element))
            # Half a second unmoved: a sheet's entrance is shorter, and the accessibility bus can
            # report the same place twice while it slides.
            return len(seen) >= 5 and len(set(seen[-5:])) == 1

        wait_for(still, "the element to stop moving", timeout, interval=0.1)
        x, y, width, height = seen[-1]
        return x + width // 2, y + height // 2

    def click(self, target, y=None):
        """A real click at an element's centre (once it stands still), or at the point (target, y)
        of the screen."""
        x, y = (target, y) if y is not None else self.settled_centre(target)
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", "1")
        if os.environ.get("E2E_SHOTS"):
            self.shots += 1
            self.screenshot(f"step{self.shots:02}.png")

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def screenshot(self, name):
        path = os.path.join(self.folder, name)
        subprocess.run(["import", "-window", "root", "-crop", f"{self.width}x{self.height}+0+0", path],
                       env=self.env, check=False, capture_output=True)
        return path


def main(test, **app_options):
    """Runs `test(app)` on a freshly started app and exits with its verdict."""
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    countdown = os.path.abspath(sys.argv[1])
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    folder = tempfile.mkdtemp(prefix=f"{name}-", dir=os.environ.get("E2E_FOLDER", os.getcwd()))
    app = None
    verdict = 1
    try:
        app = App(countdown, folder, **app_options)
        app.start()
        test(app)
        verdict = 0
        print(f"PASS {name}")
    except Skip as reason:
        verdict = SKIP
        print(f"SKIP {name}: {reason}")
    except Exception:
        traceback.print_exc()
        if app is not None and app.env.get("DISPLAY"):
            print(f"FAIL {name}: screenshot {app.screenshot('failure.png')}")
        print(f"FAIL {name}: app log and files in {folder}")
    finally:
        if app is not None:
            app.stop()
    if verdict != 1 and not os.environ.get("E2E_SHOTS"):
        shutil.rmtree(folder, ignore_errors=True)
    sys.exit(verdict)
