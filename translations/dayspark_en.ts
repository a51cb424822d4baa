<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AddButton</name>
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardCaption</name>
    <message>
        <source>since the celebration!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until the celebration!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreDataError</name>
    <message>
        <source>Failed to save data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to fetch data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not found</source>
        <extracomment>%1 names what was looked for, e.g. &quot;Event or Tag&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreDataTagRepository</name>
    <message>
        <source>Event or Tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountMode</name>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountdownLiveActivity</name>
    <message>
        <source>Event Starting In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event starting in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event %1 has started and is in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 minutes and %3 seconds until event starts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>Dayspark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateBadge</name>
    <message>
        <source>Add Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialface</name>
    <message>
        <source>Print the widget&apos;s timeline as JSON (entries with date, event id, display text and error flag; the reload date) and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the widget&apos;s current phrase alone and exit (for status bars).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render the widget to the PNG file &lt;file&gt; and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the event with the id &lt;id&gt; instead of the automatic choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take &lt;time&gt; (ISO 8601, e.g. 2026-03-05T09:30:00Z) as now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width and height of the rendered image in pixels (default 170).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render in the dark appearance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load every QML file, draw the first frame and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows your countdown widgets on the desktop and live countdowns at the top of the screen; reads the Countdown app&apos;s events and never changes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the time &quot;%1&quot;; give ISO 8601, e.g. 2026-03-05T09:30:00Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the size must be a number of pixels from 16 to 4096</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an event id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no event with the id %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialfaceBundle</name>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display your upcoming countdown events</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialfaceTimelineProvider</name>
    <message>
        <source>Sample Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 days left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Event Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventCardStyle</name>
    <message>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventColor</name>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>indigo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventCompletionView</name>
    <message>
        <source>Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventError</name>
    <message>
        <source>Invalid event data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event with ID %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event &apos;%1&apos; already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventListView</name>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading events...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dayspark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventListViewModel</name>
    <message>
        <source>No events yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No events found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the + button to add your first event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try adjusting your search terms.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventSortOption</name>
    <message>
        <source>Upcoming First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title (A-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title (Z-A)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventStartedView</name>
    <message>
        <source>Event Started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveActivityError</name>
    <message>
        <source>Live Activities are turned off for this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event is not within the next 10 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of Live Activities is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Live Activity is already running for this event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Live Activity is running for this event.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveActivityPromptView</name>
    <message>
        <source>Event starting soon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a Live Activity to track your event in real-time on your Lock Screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This prompt will only appear once for this event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Live Activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveCountdownOverlay</name>
    <message>
        <source>Live Countdowns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingView</name>
    <message>
        <source>Dayspark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainContentView</name>
    <message>
        <source>Welcome to Dayspark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationSchedulerService</name>
    <message>
        <source>1 day left before the event starts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week left before the event starts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event starting now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Live Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Live Countdown to track your event in real-time!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresentedScreenPlaceholder</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderOption</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Day Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Week Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBarView</name>
    <message>
        <source>Search events...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchButtonView</name>
    <message>
        <source>Close Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectEventIntent</name>
    <message>
        <source>Select Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectEventIntentAppEntity</name>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTagKind</name>
    <message>
        <source>Uncategorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anniversaries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagError</name>
    <message>
        <source>The operation couldn’t be completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeDisplayMode</name>
    <message>
        <source>Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Custom (%n units)</source>
        <translation>
            <numerusform>Custom (%n units)</numerusform>
            <numerusform>Custom (%n units)</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically adapts based on time remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <extracomment>%1 lists the chosen units, largest first (&quot;Days, Hours&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeDisplayView</name>
    <message>
        <source>Event Started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeUnit</name>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeUnitAfterCount</name>
    <message>
        <source>Year</source>
        <comment>after a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <comment>after a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <comment>after a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <comment>after a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <comment>after a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <comment>after a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Year</numerusform>
            <numerusform>Years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Month</numerusform>
            <numerusform>Months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Day</numerusform>
            <numerusform>Days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Hour</numerusform>
            <numerusform>Hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Second</numerusform>
            <numerusform>Seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserNotificationCenter</name>
    <message>
        <source>“Dayspark” Would Like to Send You Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationError</name>
    <message numerus="yes">
        <source>Title must be at least %n characters long</source>
        <translation>
            <numerusform>Title must be at least %n characters long</numerusform>
            <numerusform>Title must be at least %n characters long</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Title cannot exceed %n characters</source>
        <translation>
            <numerusform>Title cannot exceed %n characters</numerusform>
            <numerusform>Title cannot exceed %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>Date cannot be more than 1 year in the future</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Date cannot be more than %n years in the future</source>
        <translation>
            <numerusform>Date cannot be more than %n year in the future</numerusform>
            <numerusform>Date cannot be more than %n years in the future</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tag name must be at least %n character</source>
        <translation>
            <numerusform>Tag name must be at least %n character</numerusform>
            <numerusform>Tag name must be at least %n character</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tag name cannot exceed %n characters</source>
        <translation>
            <numerusform>Tag name cannot exceed %n characters</numerusform>
            <numerusform>Tag name cannot exceed %n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>Event title cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title cannot contain emojis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title cannot contain special characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an emoji for your event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag name cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag name can only contain letters, numbers, and spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tag with this name already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetTimeDisplayService</name>
    <message>
        <source>Year</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Year</numerusform>
            <numerusform>Years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Month</numerusform>
            <numerusform>Months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Day</numerusform>
            <numerusform>Days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Hour</numerusform>
            <numerusform>Hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Second</numerusform>
            <numerusform>Seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Event Started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>since %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetView</name>
    <message>
        <source>No Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetWindow</name>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
