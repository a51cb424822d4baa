#pragma once

#include "calendar.h"
#include "eventservice.h"

class Clock;
class MockEventRepository;
class MockTagRepository;

// An event service that starts with the sample events, for drawing screens without a store. Its
// repositories are in-memory; it loads no pages and reloads no widgets.
class PreviewEventService : public EventService
{
    Q_OBJECT

public:
    // The repositories are the ones the service works on; not owned. `clock` and `calendar` date the
    // samples.
    PreviewEventService(MockEventRepository &mockEventRepository, MockTagRepository &mockTagRepository,
        WidgetConfigurationService &widgetConfigurationService, const Clock &clock,
        const Calendar &calendar = Calendar(), QObject *parent = nullptr);

    MockEventRepository &mockEventRepository() const { return m_mockEventRepository; }
    MockTagRepository &mockTagRepository() const { return m_mockTagRepository; }

    // Fetches nothing: the samples are all there is.
    void loadEvents(bool refresh) override;

private:
    MockEventRepository &m_mockEventRepository;
    MockTagRepository &m_mockTagRepository;
};
