#!/usr/bin/env python3
"""A click inside a tray over the add form lands in the tray and nowhere else: picking a day in the
date tray right above a card must not open that card's detail screen under the form."""

import dayspark_e2e as e2e

TITLES = ["Alpha trip", "Bravo party", "Charlie day", "Delta launch", "Echo concert", "Foxtrot run"]


def overlaps(point, box):
    x, y = point
    left, top, width, height = box
    return left <= x < left + width and top <= y < top + height


def test(app):
    app.wait_find(name="Add Event", timeout=20)
    app.wait_for(lambda: any(app.find(contains=title + ",", required=False) for title in TITLES), "the cards")
    cards = {}
    for title in TITLES:
        card = app.find(contains=title + ",", role="push button", required=False)
        if card is not None and app.extents(card)[1] < app.height:
            cards[title] = app.extents(card)

    app.click(app.find(name="Add Event"))
    date_control = app.wait_find(contains="Date: ", role="push button")
    app.click(date_control)
    heading = app.wait_find(name="Select Date & Time")
    tray_top = app.extents(heading)[1]

    # A day of the shown month that lies over one of the cards below.
    days = [label for label in app.elements(role="label")
            if label.name.isdigit() and 1 <= int(label.name) <= 31 and app.extents(label)[1] > tray_top]
    target = next((day for day in days if any(overlaps(app.centre(day), box) for box in cards.values())), None)
    assert target is not None, "no day of the tray lies over a card"
    app.click(target)

    # The form and its tray stay; no detail screen comes up under them.
    e2e.stays(lambda: app.find(name="Select Date & Time", required=False) is not None
              and app.find(name="Edit", role="push button", required=False) is None,
              "the date tray alone over the form", 2.0)
    app.click(app.find(name="Choose"))
    app.wait_for_gone(name="Select Date & Time")
    e2e.stays(lambda: app.find(name="Edit", role="push button", required=False) is None
              and app.find(name="Save", required=False) is not None, "the form alone", 1.5)
    app.click(app.find(name="Close", role="push button"))
    app.wait_for_gone(name="Save")

    # The page dots of the card style tray in settings, with the list two layers down.
    app.click(app.find(name="Settings", role="push button"))
    app.click(app.wait_find(contains="Card Style: ", role="push button"))
    pager = app.wait_find(name="Card Style", role="page tab list")
    app.settled_centre(pager)  # the tray slides in: aim at the dots where they come to rest
    x, y, width, height = app.extents(pager)
    for dot in (-16, 0, 16):
        app.click(x + width // 2 + dot, y + height + 14)
    e2e.stays(lambda: app.find(name="Card Style", role="page tab list", required=False) is not None
              and app.find(name="Edit", role="push button", required=False) is None,
              "the card style tray alone over settings", 1.5)


if __name__ == "__main__":
    e2e.main(test, events=[e2e.event(title, days=3 + index) for index, title in enumerate(TITLES)])
