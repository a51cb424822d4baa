#pragma once

#include "davnames.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// The XML bodies of the WebDAV and CalDAV requests the client sends.
namespace DavRequestBodies {
QByteArray propfind(const QList<DavName> &properties);
QByteArray syncCollection(const QString &token);
QByteArray calendarMultiget(const QList<QUrl> &hrefs);
QByteArray mkcalendar(const QString &displayName, bool withMark);
QByteArray proppatchMark();
// The text of our mark on a calendar.
inline const QString markValue = QStringLiteral("countdowns");
inline const QString markName = QStringLiteral("calendar-purpose");
} // namespace DavRequestBodies
