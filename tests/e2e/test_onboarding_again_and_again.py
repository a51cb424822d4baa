#!/usr/bin/env python3
"""The onboarding, run through many times over in the real window while its clips decode: pages
turned quickly, then "Get Started". The app must never go down, and must land on
the list each time."""

import os
import time

import dayspark_e2e as e2e

# Three runs under CTest; E2E_ONBOARDING_RUNS=15 and more when hunting a rare fault.
RUNS = int(os.environ.get("E2E_ONBOARDING_RUNS", "3"))
# Loading a clip holds the app up for a moment on a busy machine: generous, bounded waits.
WAIT = 30


def on_screen(app, name):
    """The button of that name on the current page (the pager keeps its other pages beside it)."""
    for element in app.elements(name=name, role="push button"):
        x, _, width, _ = app.extents(element)
        if 0 <= x and x + width <= app.width:
            return element
    return None


def press_on_screen(app, name, what):
    """Clicks the named button once it has come to rest on screen. A button found while pages slide
    may be the outgoing page's, which comes to rest beside the window: then look again."""
    def settled():
        element = on_screen(app, name)
        if element is None:
            return None
        x, y = app.settled_centre(element)
        return (x, y) if 0 <= x < app.width else None

    x, y = app.wait_for(settled, what, WAIT)
    app.click(x, y)


def through_the_onboarding(app, run):
    app.wait_for(lambda: on_screen(app, "Continue"), "the onboarding", WAIT)
    # Pages turned quickly while the clips start and decode, at a pace that differs run to run.
    for page in range(5):
        press_on_screen(app, "Continue", f"page {page + 1}")
        time.sleep(0.1 + 0.15 * ((run + page) % 3))
    press_on_screen(app, "Get Started", "the last page")
    app.wait_find(name="Add Event", timeout=WAIT)
    assert app.alive(), f"Countdown ended with {app.app.returncode} on run {run + 1}"


def test(app):
    for run in range(RUNS):
        if run > 0:
            status = app.quit()
            assert status in (0, -15), f"Countdown ended with {status} after run {run}"
            app.reseed(preferences={"hasCompletedOnboarding": False})
            app.start()
        through_the_onboarding(app, run)
        # A moment on the list with the onboarding's players gone.
        e2e.stays(app.alive, "Countdown running", 0.5)


if __name__ == "__main__":
    e2e.main(test, onboarding_done=False, events=[e2e.event("Dentist", "🦷", days=3)])
