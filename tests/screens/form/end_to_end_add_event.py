#!/usr/bin/env python3
"""Adds an event through the real Countdown window with real input, then reads it back.

Starts a private X server (Xvfb) on a free display, runs Countdown on it over throwaway XDG folders,
and drives it with xdotool: click the add button, type a title, pick an emoji and a date, save with
Ctrl+S and allow notifications. Then checks the store file and Dialface's --timeline.

Usage: end_to_end_add_event.py COUNTDOWN DIALFACE
Exits 77 (skipped) when no X server can be started here. With E2E_SHOTS=1 it keeps a screenshot of
each step in its folder.
"""

import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import uuid

SKIP = 77
WIDTH, HEIGHT = 390, 844
TITLE = "Lisbon trip"


def free_display():
    for number in range(140, 400):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return number
    return None


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


class Session:
    def __init__(self, countdown, dialface, home):
        self.countdown = countdown
        self.dialface = dialface
        self.home = home
        self.xvfb = None
        self.app = None
        self.env = None
        self.step = 0

    def start_x(self):
        if not shutil.which("Xvfb") or not shutil.which("xdotool"):
            return False
        number = free_display()
        if number is None:
            return False
        self.xvfb = subprocess.Popen(
            ["Xvfb", f":{number}", "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = f"/tmp/.X11-unix/X{number}"
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and self.xvfb.poll() is None:
            if os.path.exists(socket):
                break
            time.sleep(0.1)
        if not os.path.exists(socket):
            return False
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ,
                        DISPLAY=f":{number}",
                        QT_QPA_PLATFORM="xcb",
                        XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                        XDG_RUNTIME_DIR=runtime,
                        # No session bus: nothing reaches the user's desktop.
                        DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(runtime, "no-bus"),
                        TZ="UTC",
                        LANG="C.UTF-8")
        return True

    def seed_preferences(self):
        # Past onboarding, with the simple card style whose layout the clicks below follow.
        folder = os.path.join(self.home, "config", "dayspark")
        os.makedirs(folder)
        with open(os.path.join(folder, "standard.json"), "w") as suite:
            json.dump({"hasCompletedOnboarding": {"type": "bool", "value": True},
                       "selectedCardStyle": {"type": "string", "value": "Simple"}}, suite)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def start_app(self):
        self.app = subprocess.Popen([self.countdown], env=self.env,
                                    stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.home, "app.log"), "w"))

        def window():
            result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Dayspark"],
                                    env=self.env, capture_output=True, text=True)
            ids = result.stdout.split()
            return ids[0] if ids else None

        self.window = wait_for(window, 30, "the Countdown window")
        self.xdotool("windowsize", self.window, str(WIDTH), str(HEIGHT))
        self.xdotool("windowfocus", "--sync", self.window)
        # The splash, then the list with its add button (the accent colour, bottom right).
        wait_for(lambda: self.looks_accent(WIDTH - 50 - 18, HEIGHT - 50), 30, "the event list")

    def pixel(self, x, y):
        # The window sits at the screen's origin: there is no window manager to move it.
        grab = subprocess.run(["ffmpeg", "-loglevel", "error", "-f", "x11grab", "-video_size", "1x1",
                               "-i", f"{self.env['DISPLAY']}+{x},{y}", "-frames:v", "1", "-f", "rawvideo",
                               "-pix_fmt", "rgb24", "-"], env=self.env, capture_output=True, check=False)
        return tuple(grab.stdout[:3]) if len(grab.stdout) >= 3 else (0, 0, 0)

    def looks_accent(self, x, y):
        red, green, blue = self.pixel(x, y)
        # The accent is a deep orange (#B84C24 light, #C04F26 dark), dark enough for white text on it.
        return red > 160 and green < 120 and blue < 90

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")
        time.sleep(0.6)
        self.step += 1
        if os.environ.get("E2E_SHOTS"):
            self.screenshot(f"step{self.step}.png")

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.15)

    def screenshot(self, name):
        if shutil.which("ffmpeg"):
            subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size", "1280x900",
                            "-i", self.env["DISPLAY"], "-frames:v", "1", os.path.join(self.home, name)],
                           env=self.env, check=False)

    def stop(self):
        for process in (self.app, self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()


def store_events(home):
    path = os.path.join(home, "data", "group.app.dayspark.appgroup", "EventModel.sqlite")
    if not os.path.exists(path):
        return []
    connection = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return [(str(uuid.UUID(bytes=bytes(row[0]))).upper(), row[1], row[2])
                for row in connection.execute("SELECT id, title, emoji FROM EventEntity")]
    finally:
        connection.close()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    countdown, dialface = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp(prefix="dayspark-e2e-")
    session = Session(countdown, dialface, home)
    keep = False
    try:
        if not session.start_x():
            print("SKIP: no X server could be started here (Xvfb and xdotool are needed)")
            return SKIP
        session.seed_preferences()
        session.start_app()

        # The add button, bottom right; the form is up once its red close button shows.
        session.click(WIDTH - 20 - 30, HEIGHT - 20 - 30)
        wait_for(lambda: session.looks_accent(24, 34), 10, "the add form")
        time.sleep(0.5)
        # The title field beside the emoji button of the simple card.
        session.click(220, 114)
        session.xdotool("type", "--delay", "60", TITLE)
        if os.environ.get("E2E_SHOTS"):
            session.screenshot("typed.png")
        session.key("Return")
        # The emoji button opens the tray; the first emoji of its grid.
        session.click(60, 114)
        time.sleep(0.5)
        session.click(52, 506)
        time.sleep(0.6)
        # The date opens the date tray; ten days on by keyboard, Return chooses.
        session.click(100, 170)
        time.sleep(0.6)
        session.key(*(["Right"] * 10), "Return")
        time.sleep(0.6)
        session.key("ctrl+s")
        # The first save asks for notification permission: Return allows.
        time.sleep(1.0)
        session.key("Return")

        events = wait_for(lambda: store_events(home), 10, "the event in the store")
        assert len(events) == 1, events
        event_id, title, emoji = events[0]
        assert title == TITLE, title
        assert emoji == "🎂", emoji

        timeline = json.loads(subprocess.run([dialface, "--timeline"], env=session.env, check=True,
                                             capture_output=True, text=True, timeout=30).stdout)
        ids = {entry.get("eventId") for entry in timeline["entries"]}
        assert event_id in ids, (event_id, timeline)
        texts = [entry["displayText"] for entry in timeline["entries"] if entry.get("eventId") == event_id]
        assert any("left" in text for text in texts), texts
        print(f"PASS: {title} {emoji} stored as {event_id}; Dialface shows {texts[0]!r}")
        return 0
    except Exception as error:  # a failure keeps its folder and a screenshot for looking at
        keep = True
        session.screenshot("failure.png")
        print(f"FAIL: {error!r}; screenshot and log in {home}")
        return 1
    finally:
        session.stop()
        if not keep and not os.environ.get("E2E_SHOTS"):
            shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
