#pragma once

#include <QHashFunctions>
#include <QString>

// An XML element by namespace URI and local name: servers pick their own prefixes ("D:", "ns0:" or
// none), so a name is never matched by its prefix.
struct DavName
{
    QString space;
    QString local;

    bool operator==(const DavName &) const = default;
};

inline size_t qHash(const DavName &name, size_t seed = 0)
{
    return qHashMulti(seed, name.space, name.local);
}

namespace DavNamespace {
inline const QString dav = QStringLiteral("DAV:");
inline const QString caldav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
inline const QString calendarServer = QStringLiteral("http://calendarserver.org/ns/");
// Ours: the mark on the calendar we created, so that a second device finds it rather than making one.
inline const QString dayspark = QStringLiteral("https://dayspark.app/ns/caldav");
} // namespace DavNamespace
