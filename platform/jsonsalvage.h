#pragma once

#include <QByteArray>
#include <QJsonObject>

// What can still be read from a state file that no longer parses as a JSON object: a power cut, a full
// disk or a stray editor leaves the front of the file intact more often than not, and the front holds
// the user's settings as much as the rest does.
//
// The top-level object's members are taken one by one; each must be complete, parse on its own and be
// followed by a comma or the closing brace.
// A member that does not is skipped and reading goes on at the next member, as far as the damage lets
// the members be told apart. A member whose value is an array that does not parse keeps the elements
// that do, complete ones only: a list of pending requests is worth its legible entries, but half of an
// entry is not an entry. Number and literal values at the very end are dropped, as a cut may have
// shortened them ("12" of "125").
namespace JsonSalvage {
QJsonObject salvageObject(const QByteArray &text);
}
