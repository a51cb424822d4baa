#!/usr/bin/env python3
"""The harness itself: the seeded events show as cards on the list, and the add form opens and
closes with real input."""

import dayspark_e2e as e2e

TITLES = ["Lisbon trip", "Dentist", "Mum's birthday"]


def test(app):
    app.wait_find(name="Add Event", timeout=20)
    for title in TITLES:
        app.wait_find(contains=title + ",", role="push button")
    app.click(app.find(name="Add Event"))
    close = app.wait_find(name="Close", role="push button")
    app.click(close)
    app.wait_for(lambda: app.find(name="Save", required=False) is None, "the form to close")


if __name__ == "__main__":
    e2e.main(test, events=[e2e.event(title, days=2 + index) for index, title in enumerate(TITLES)])
