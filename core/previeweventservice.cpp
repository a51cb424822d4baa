/*
 * An EventService that starts with three sample events already listed, and whose loadEvents only
 * clears the loading and more-pages flags. The same events are added to the in-memory repository
 * from the event loop.
 */
#include "previeweventservice.h"

#include "clock.h"
#include "mockeventrepository.h"
#include "mocktagrepository.h"
#include "previewdata.h"

#include <QPointer>
#include <QTimer>

PreviewEventService::PreviewEventService(MockEventRepository &mockEventRepository,
    MockTagRepository &mockTagRepository, WidgetConfigurationService &widgetConfigurationService,
    const Clock &clock, const Calendar &calendar, QObject *parent)
    : EventService(
        mockEventRepository, mockTagRepository, widgetConfigurationService, nullptr, nullptr, parent)
    , m_mockEventRepository(mockEventRepository)
    , m_mockTagRepository(mockTagRepository)
{
    // Birthday, "Meeting", "Vacation".
    const QList<Event> samples = PreviewData::sampleEvents(clock.now(), calendar);
    // Reordered from the sample list, so the screens show the birthday first, then the vacation,
    // then the meeting.
    const QList<Event> shown { samples.at(0), samples.at(2), samples.at(1) };
    appendEvents(shown);
    // Loading is cleared at once because the samples are already in place.
    setIsLoading(false);
    // The repository gets the same events from the event loop, as the screens would see it.
    QPointer<PreviewEventService> self(this);
    // QPointer and the `this` context both keep the append from running on a destroyed service.
    QTimer::singleShot(0, this, [self, shown] {
        if (self)
            self->m_mockEventRepository.events.append(shown);
    });
}

void PreviewEventService::loadEvents(bool)
{
    setIsLoading(false);
    setHasMoreEvents(false);
}
