#pragma once

#include "tag.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules both tag pickers share. A selection is the caller's list of tag ids as text; whether an
// id is the "uncategorized" tag is told by the loaded tags, since the id alone cannot say.
namespace TagPicking {

// The selection view shows at most this many system tags.
inline constexpr int maxShownSystemTags = 5;

// By name in any letter case, whoever created it.
bool isUncategorized(const Tag &tag);

// The chips of the selection view: the system tags in the given order without "uncategorized", the
// first five of them, then the custom tags in the given order. "uncategorized" is never offered.
QList<Tag> shownTags(const QList<Tag> &tags);
// The rows of the management sheet: every tag in the given order but "uncategorized".
QList<Tag> listedTags(const QList<Tag> &tags);

bool containsId(const QStringList &selection, const QString &tagId);
// Drops the ids that name an "uncategorized" tag among `tags`.
QStringList withoutUncategorized(const QStringList &selection, const QList<Tag> &tags);

// A tap on a tag: what the selection becomes, or why it stays.
struct ToggleOutcome
{
    QStringList selection;
    // Empty when the tap went through.
    QString refusal;
};
ToggleOutcome toggle(const QStringList &selection, const Tag &tag, int maxTags, const QList<Tag> &tags);

// "Maximum 2 tags allowed".
QString limitMessage(int maxTags);

} // namespace TagPicking
