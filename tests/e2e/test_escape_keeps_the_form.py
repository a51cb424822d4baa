#!/usr/bin/env python3
"""Escape in the add form: it leaves the title field first, then asks before a changed form is
thrown away; an untouched form closes at once."""

import dayspark_e2e as e2e


def focused(element):
    import pyatspi
    return element.getState().contains(pyatspi.STATE_FOCUSED)


def form_open(app):
    return app.find(name="Save", role="push button", required=False) is not None


def test(app):
    add = app.wait_find(name="Add Event", timeout=20)

    # An untouched form: Escape closes it.
    app.click(add)
    app.wait_for(lambda: form_open(app), "the add form")
    app.key("Escape")
    app.wait_for(lambda: not form_open(app), "the untouched form to close")

    app.click(app.wait_find(name="Add Event"))
    title = app.wait_find(name="Event Title", role="text")
    app.click(title)
    app.wait_for(lambda: focused(title), "the title field's focus")
    app.type("Trip to Rome")

    # The first Escape only leaves the field.
    app.key("Escape")
    app.wait_for(lambda: not focused(title), "the title field to let go")
    e2e.stays(lambda: form_open(app) and app.find(contains="Discard", required=False) is None,
              "the form, without a question", 1.0)

    # The next one asks; Return keeps editing (the safe answer has the focus).
    app.key("Escape")
    keep = app.wait_find(name="Keep Editing")
    app.wait_for(lambda: focused(keep), "the safe answer to have the focus")
    app.key("Return")
    app.wait_for_gone(name="Keep Editing")
    assert form_open(app), "the form closed although the user kept editing"
    assert title.queryText().getText(0, -1) == "Trip to Rome", "the title was lost"

    # Asked again, "Discard" closes the form.
    app.key("Escape")
    app.click(app.wait_find(name="Discard", role="push button"))
    app.wait_for(lambda: not form_open(app), "the form to close after Discard")


if __name__ == "__main__":
    e2e.main(test, events=[e2e.event("Dentist", "🦷", days=3)])
