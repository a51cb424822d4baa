#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// A calendar collection as the server describes it.
struct CalendarInfo
{
    QUrl url;
    QString displayName;
    // The components it takes ("VEVENT", ...); empty when the server does not say (it takes any).
    QStringList components;
    QString syncToken;
    QString ctag;
    bool supportsSyncCollection = false;
    bool supportsMultiget = false;
    // Carries our mark: made by this app on some device.
    bool marked = false;

    bool takesEvents() const { return components.isEmpty() || components.contains(QLatin1String("VEVENT")); }
};

// Where the user's calendars live, and which there are.
struct Discovery
{
    // Empty when the server has no principals; the typed URL stood for the home then.
    QUrl principal;
    QUrl home;
    QList<CalendarInfo> calendars;
    int ignoredHrefs = 0;
};

// A resource of the calendar and its current version.
struct ItemVersion
{
    QUrl href;
    // As the server sent it, quotes included; that form goes back in If-Match.
    QByteArray etag;
};

// What changed in a calendar since a sync token.
struct SyncChanges
{
    QList<ItemVersion> changed;
    QList<QUrl> removed;
    QString newToken;
    // Answers the server cut short and we continued from (507).
    int continuations = 0;
    int ignoredHrefs = 0;
};

// A calendar's version markers, to tell cheaply whether anything changed.
struct CollectionState
{
    QString syncToken;
    QString ctag;
};

// Every resource of a calendar with its ETag (the listing without sync-collection).
struct ItemListing
{
    QList<ItemVersion> items;
    int ignoredHrefs = 0;
};

struct CalendarItem
{
    QUrl href;
    QByteArray etag;
    QByteArray data;
};

struct MultigetResult
{
    QList<CalendarItem> items;
    // Asked for but not there (404 or left out of the answer).
    QList<QUrl> missing;
    int requests = 0;
    int ignoredHrefs = 0;
};

struct WriteResult
{
    // Empty when the server sent none or a weak one (it changed what we sent): the copy on the server
    // is then not known to be ours, and must be read before it is overwritten.
    QByteArray etag;
};

struct RemoveResult
{
    // False when it was gone already (404), which is what a delete wanted anyway.
    bool wasThere = true;
};
