#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUuid>

#include <array>

enum class SystemTagKind { uncategorized, birthdays, anniversaries };

constexpr std::array<SystemTagKind, 3> allSystemTagKinds { SystemTagKind::uncategorized,
    SystemTagKind::birthdays, SystemTagKind::anniversaries };

// The lower-case name a system tag is stored under, e.g. "birthdays".
QString storedName(SystemTagKind kind);
// What the user sees, in the user's language: "Birthdays" in English.
QString displayName(SystemTagKind kind);

struct Tag
{
    QUuid id;
    QString name;
    bool isSystemTag = false;
    QDateTime createdDate;
    QDateTime lastModified;

    // A name that matches a system tag's stored name in any letter case shows as that system tag,
    // whoever created it; any other name is capitalised word by word.
    QString displayName() const;

    friend bool operator==(const Tag &, const Tag &) = default;
};

size_t qHash(const Tag &tag, size_t seed = 0);
