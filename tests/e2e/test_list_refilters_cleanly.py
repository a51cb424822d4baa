#!/usr/bin/env python3
"""Cards never lie on each other after the list is filtered again: search then Escape, and the tag
chips of the filter strip one after the other."""

import dayspark_e2e as e2e

TRAVEL = e2e.tag("Travel")
WORK = e2e.tag("Work")
EVENTS = [
    e2e.event("Lisbon flight", "✈️", days=2, tags=[TRAVEL["id"]]),
    e2e.event("Quarterly review", "📊", days=3, tags=[WORK["id"]]),
    e2e.event("Lima trip", "🏔️", days=4, tags=[TRAVEL["id"]]),
    e2e.event("Team offsite", "🏕️", days=5, tags=[WORK["id"], TRAVEL["id"]]),
    e2e.event("Linda's birthday", "🎂", days=6),
    e2e.event("Launch party", "🚀", days=8, tags=[WORK["id"]]),
]
TITLES = [event["title"] for event in EVENTS]


def cards(app):
    """The cards on screen, top to bottom, as (title, top, bottom)."""
    found = []
    for title in TITLES:
        for element in app.elements(role="push button", contains=title):
            if element.name.startswith(title + ","):
                _, top, _, height = app.extents(element)
                found.append((title, top, top + height))
    return sorted(found, key=lambda card: card[1])


def laid_out(app, expected):
    """True once exactly the `expected` titles show (those within the window) and no card reaches
    into the next one."""
    shown = [card for card in cards(app) if card[1] < app.height]
    titles = {card[0] for card in shown}
    if not titles or not titles <= set(expected):
        return False
    return all(upper[2] <= lower[1] for upper, lower in zip(shown, shown[1:]))


def test(app):
    app.wait_find(name="Add Event", timeout=20)
    app.wait_for(lambda: laid_out(app, TITLES), "the first list laid out")

    # Search, then Escape: every card comes back where it belongs.
    app.key("ctrl+f")
    app.wait_find(name="Search events…")
    app.type("Li")
    app.wait_for(lambda: laid_out(app, ["Lisbon flight", "Lima trip", "Linda's birthday"]),
                 "the search results laid out")
    app.key("Escape")
    app.wait_for(lambda: laid_out(app, TITLES) and len(cards(app)) >= 3, "the whole list laid out again", 5)
    e2e.stays(lambda: laid_out(app, TITLES), "the list laid out", 1.5)

    # The filter strip's chips, one and then the other.
    app.click(app.find(name="Travel"))
    travel = [event["title"] for event in EVENTS if TRAVEL["id"] in event["tags"]]
    app.wait_for(lambda: laid_out(app, travel), "the Travel cards laid out", 5)
    app.click(app.find(name="Work"))
    both = [event["title"] for event in EVENTS if TRAVEL["id"] in event["tags"] or WORK["id"] in event["tags"]]
    app.wait_for(lambda: laid_out(app, both), "the Travel and Work cards laid out", 5)
    e2e.stays(lambda: laid_out(app, both), "the filtered list laid out", 1.5)


if __name__ == "__main__":
    e2e.main(test, events=EVENTS, tags=[TRAVEL, WORK])
