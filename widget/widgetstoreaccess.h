#pragma once

#include "dialfacetimelineprovider.h"
#include "event.h"

#include <QList>

class CoreDataStack;

// The events a widget may show: every event that is not archived, by date, read afresh in one short
// read. A store that cannot be opened or read gives an empty list (after a console line), so the
// widget shows its error entry instead of stopping the host; the next call tries to open it again,
// as the app may create the store later.
QList<Event> fetchEventsForWidget(CoreDataStack &stack);

// The timeline's reads over the store, each a short read that stops early: the configured event by
// id, and the automatic choice's candidates by date (see DialfaceTimelineProvider::Reads). Failures
// are handled as fetchEventsForWidget handles them.
DialfaceTimelineProvider::Reads widgetStoreReads(CoreDataStack &stack);
