<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AddButton</name>
    <message>
        <source>Add Event</source>
        <translation>Ereignis hinzufügen</translation>
    </message>
</context>
<context>
    <name>CardCaption</name>
    <message>
        <source>since the celebration!</source>
        <translation>seit dem großen Tag!</translation>
    </message>
    <message>
        <source>until the celebration!</source>
        <translation>bis zum großen Tag!</translation>
    </message>
</context>
<context>
    <name>CoreDataError</name>
    <message>
        <source>Failed to save data: %1</source>
        <translation>Daten konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Failed to fetch data: %1</source>
        <translation>Daten konnten nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>Daten konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Invalid data: %1</source>
        <translation>Ungültige Daten: %1</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <extracomment>%1 names what was looked for, e.g. &quot;Event or Tag&quot;</extracomment>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>Validation failed: %1</source>
        <translation>Prüfung fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>CoreDataTagRepository</name>
    <message>
        <source>Event or Tag</source>
        <translation>Ereignis oder Tag</translation>
    </message>
</context>
<context>
    <name>CountMode</name>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Count Up</source>
        <translation>Hochzählen</translation>
    </message>
</context>
<context>
    <name>CountdownLiveActivity</name>
    <message>
        <source>Event Starting In</source>
        <translation>Ereignis beginnt in</translation>
    </message>
    <message>
        <source>Starting In</source>
        <translation>Beginnt in</translation>
    </message>
    <message>
        <source>Event starting in</source>
        <translation>Ereignis beginnt in</translation>
    </message>
    <message>
        <source>Event %1 has started and is in progress</source>
        <translation>Ereignis %1 hat begonnen und läuft</translation>
    </message>
    <message>
        <source>%1: %2 minutes and %3 seconds until event starts</source>
        <translation>%1: %2 Minuten und %3 Sekunden bis zum Beginn</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>Dayspark</source>
        <translation>Dayspark</translation>
    </message>
</context>
<context>
    <name>DateBadge</name>
    <message>
        <source>Add Date</source>
        <translation>Datum hinzufügen</translation>
    </message>
</context>
<context>
    <name>Dialface</name>
    <message>
        <source>Print the widget&apos;s timeline as JSON (entries with date, event id, display text and error flag; the reload date) and exit.</source>
        <translation>Die Zeitleiste des Widgets als JSON ausgeben (Einträge mit Datum, Ereignis-ID, Anzeigetext und Fehlerkennzeichen; das Datum des Neuladens) und beenden.</translation>
    </message>
    <message>
        <source>Print the widget&apos;s current phrase alone and exit (for status bars).</source>
        <translation>Nur den aktuellen Text des Widgets ausgeben und beenden (für Statusleisten).</translation>
    </message>
    <message>
        <source>Render the widget to the PNG file &lt;file&gt; and exit.</source>
        <translation>Das Widget in die PNG-Datei &lt;file&gt; zeichnen und beenden.</translation>
    </message>
    <message>
        <source>Show the event with the id &lt;id&gt; instead of the automatic choice.</source>
        <translation>Das Ereignis mit der ID &lt;id&gt; statt der automatischen Wahl zeigen.</translation>
    </message>
    <message>
        <source>Take &lt;time&gt; (ISO 8601, e.g. 2026-03-05T09:30:00Z) as now.</source>
        <translation>&lt;time&gt; (ISO 8601, z. B. 2026-03-05T09:30:00Z) als jetzt nehmen.</translation>
    </message>
    <message>
        <source>Width and height of the rendered image in pixels (default 170).</source>
        <translation>Breite und Höhe des gezeichneten Bildes in Pixeln (Standard 170).</translation>
    </message>
    <message>
        <source>Render in the dark appearance.</source>
        <translation>Im dunklen Erscheinungsbild zeichnen.</translation>
    </message>
    <message>
        <source>Load every QML file, draw the first frame and exit.</source>
        <translation>Jede QML-Datei laden, das erste Bild zeichnen und beenden.</translation>
    </message>
    <message>
        <source>Shows your countdown widgets on the desktop and live countdowns at the top of the screen; reads the Countdown app&apos;s events and never changes them.</source>
        <translation>Zeigt deine Countdown-Widgets auf dem Schreibtisch und Live-Countdowns oben am Bildschirm; liest die Ereignisse der Countdown-App und ändert sie nie.</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>cannot read the time &quot;%1&quot;; give ISO 8601, e.g. 2026-03-05T09:30:00Z</source>
        <translation>die Zeit „%1“ ist nicht lesbar; bitte ISO 8601 angeben, z. B. 2026-03-05T09:30:00Z</translation>
    </message>
    <message>
        <source>the size must be a number of pixels from 16 to 4096</source>
        <translation>die Größe muss eine Pixelzahl von 16 bis 4096 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an event id</source>
        <translation>„%1“ ist keine Ereignis-ID</translation>
    </message>
    <message>
        <source>no event with the id %1</source>
        <translation>kein Ereignis mit der ID %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>DialfaceBundle</name>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Display your upcoming countdown events</source>
        <translation>Zeigt deine kommenden Countdown-Ereignisse</translation>
    </message>
</context>
<context>
    <name>DialfaceTimelineProvider</name>
    <message>
        <source>Sample Event</source>
        <translation>Beispielereignis</translation>
    </message>
    <message>
        <source>5 days left</source>
        <translation>Noch 5 Tage</translation>
    </message>
    <message>
        <source>No Event Data</source>
        <translation>Keine Ereignisdaten</translation>
    </message>
</context>
<context>
    <name>EventCardStyle</name>
    <message>
        <source>Simple</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
</context>
<context>
    <name>EventColor</name>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
</context>
<context>
    <name>EventCompletionView</name>
    <message>
        <source>Completed!</source>
        <translation>Abgeschlossen!</translation>
    </message>
    <message>
        <source>Completed on %1</source>
        <translation>Abgeschlossen am %1</translation>
    </message>
</context>
<context>
    <name>EventError</name>
    <message>
        <source>Invalid event data: %1</source>
        <translation>Ungültige Ereignisdaten: %1</translation>
    </message>
    <message>
        <source>Event with ID %1 not found</source>
        <translation>Ereignis mit der ID %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Event &apos;%1&apos; already exists</source>
        <translation>Ereignis „%1“ existiert bereits</translation>
    </message>
</context>
<context>
    <name>EventListView</name>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Loading events...</source>
        <translation>Ereignisse werden geladen …</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>Mehr laden</translation>
    </message>
    <message>
        <source>Dayspark</source>
        <translation>Dayspark</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation>Abgeschlossene zeigen</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ereignis hinzufügen</translation>
    </message>
</context>
<context>
    <name>EventListViewModel</name>
    <message>
        <source>No events yet!</source>
        <translation>Noch keine Ereignisse!</translation>
    </message>
    <message>
        <source>No events found</source>
        <translation>Keine Ereignisse gefunden</translation>
    </message>
    <message>
        <source>Tap the + button to add your first event.</source>
        <translation>Tippe auf +, um dein erstes Ereignis hinzuzufügen.</translation>
    </message>
    <message>
        <source>Try adjusting your search terms.</source>
        <translation>Versuche es mit anderen Suchbegriffen.</translation>
    </message>
</context>
<context>
    <name>EventSortOption</name>
    <message>
        <source>Upcoming First</source>
        <translation>Bevorstehende zuerst</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Späteste zuerst</translation>
    </message>
    <message>
        <source>Title (A-Z)</source>
        <translation>Titel (A-Z)</translation>
    </message>
    <message>
        <source>Title (Z-A)</source>
        <translation>Titel (Z-A)</translation>
    </message>
</context>
<context>
    <name>EventStartedView</name>
    <message>
        <source>Event Started!</source>
        <translation>Ereignis hat begonnen!</translation>
    </message>
    <message>
        <source>Started at %1</source>
        <translation>Begonnen am %1</translation>
    </message>
</context>
<context>
    <name>LiveActivityError</name>
    <message>
        <source>Live Activities are turned off for this app.</source>
        <translation>Live-Aktivitäten sind für diese App ausgeschaltet.</translation>
    </message>
    <message>
        <source>The event is not within the next 10 minutes.</source>
        <translation>Das Ereignis liegt nicht innerhalb der nächsten 10 Minuten.</translation>
    </message>
    <message>
        <source>The maximum number of Live Activities is already running.</source>
        <translation>Es läuft bereits die höchstmögliche Zahl an Live-Aktivitäten.</translation>
    </message>
    <message>
        <source>A Live Activity is already running for this event.</source>
        <translation>Für dieses Ereignis läuft bereits eine Live-Aktivität.</translation>
    </message>
    <message>
        <source>No Live Activity is running for this event.</source>
        <translation>Für dieses Ereignis läuft keine Live-Aktivität.</translation>
    </message>
</context>
<context>
    <name>LiveActivityPromptView</name>
    <message>
        <source>Event starting soon!</source>
        <translation>Dein Ereignis beginnt gleich!</translation>
    </message>
    <message>
        <source>Start a Live Activity to track your event in real-time on your Lock Screen.</source>
        <translation>Starte eine Live-Aktivität, um dein Ereignis in Echtzeit auf dem Sperrbildschirm zu verfolgen.</translation>
    </message>
    <message>
        <source>This prompt will only appear once for this event</source>
        <translation>Dieser Hinweis erscheint für dieses Ereignis nur einmal</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Start Live Activity</source>
        <translation>Live-Aktivität starten</translation>
    </message>
</context>
<context>
    <name>LiveCountdownOverlay</name>
    <message>
        <source>Live Countdowns</source>
        <translation>Live-Countdowns</translation>
    </message>
</context>
<context>
    <name>LoadingView</name>
    <message>
        <source>Dayspark</source>
        <translation>Dayspark</translation>
    </message>
</context>
<context>
    <name>MainContentView</name>
    <message>
        <source>Welcome to Dayspark</source>
        <translation>Willkommen bei Dayspark</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>NotificationSchedulerService</name>
    <message>
        <source>1 day left before the event starts!</source>
        <translation>Noch 1 Tag bis zum Beginn des Ereignisses!</translation>
    </message>
    <message>
        <source>1 week left before the event starts!</source>
        <translation>Noch 1 Woche bis zum Beginn des Ereignisses!</translation>
    </message>
    <message>
        <source>Event starting now!</source>
        <translation>Das Ereignis beginnt jetzt!</translation>
    </message>
    <message>
        <source>Start Live Countdown</source>
        <translation>Live-Countdown starten</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Start Live Countdown to track your event in real-time!</source>
        <translation>Starte den Live-Countdown, um dein Ereignis in Echtzeit zu verfolgen!</translation>
    </message>
</context>
<context>
    <name>PresentedScreenPlaceholder</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>ReminderOption</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>1 Day Before</source>
        <translation>1 Tag vorher</translation>
    </message>
    <message>
        <source>1 Week Before</source>
        <translation>1 Woche vorher</translation>
    </message>
    <message>
        <source>When Finished</source>
        <translation>Bei Ablauf</translation>
    </message>
</context>
<context>
    <name>SearchBarView</name>
    <message>
        <source>Search events...</source>
        <translation>Ereignisse suchen …</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Suche leeren</translation>
    </message>
</context>
<context>
    <name>SearchButtonView</name>
    <message>
        <source>Close Search</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>SelectEventIntent</name>
    <message>
        <source>Select Event</source>
        <translation>Ereignis wählen</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeige</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Zeige %1</translation>
    </message>
</context>
<context>
    <name>SelectEventIntentAppEntity</name>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
</context>
<context>
    <name>SystemTagKind</name>
    <message>
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Geburtstage</translation>
    </message>
    <message>
        <source>Anniversaries</source>
        <translation>Jahrestage</translation>
    </message>
</context>
<context>
    <name>TagError</name>
    <message>
        <source>The operation couldn’t be completed.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>TimeDisplayMode</name>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message numerus="yes">
        <source>Custom (%n units)</source>
        <translation>
            <numerusform>Benutzerdefiniert (%n Einheit)</numerusform>
            <numerusform>Benutzerdefiniert (%n Einheiten)</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatically adapts based on time remaining</source>
        <translation>Passt sich automatisch an die verbleibende Zeit an</translation>
    </message>
    <message>
        <source>Custom: %1</source>
        <extracomment>%1 lists the chosen units, largest first (&quot;Days, Hours&quot;)</extracomment>
        <translation>Benutzerdefiniert: %1</translation>
    </message>
</context>
<context>
    <name>TimeDisplayView</name>
    <message>
        <source>Event Started!</source>
        <translation>Ereignis hat begonnen!</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Abgeschlossen!</translation>
    </message>
    <message>
        <source>Started at %1</source>
        <translation>Begonnen am %1</translation>
    </message>
    <message>
        <source>Completed on %1</source>
        <translation>Abgeschlossen am %1</translation>
    </message>
</context>
<context>
    <name>TimeUnit</name>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>TimeUnitAfterCount</name>
    <message>
        <source>Year</source>
        <comment>after a count of one</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>after a count of one</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>after a count of one</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <comment>after a count of one</comment>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <comment>after a count of one</comment>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>after a count of one</comment>
        <translation>Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Jahr</numerusform>
            <numerusform>Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Monat</numerusform>
            <numerusform>Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Tag</numerusform>
            <numerusform>Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <comment>after a count other than one</comment>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UserNotificationCenter</name>
    <message>
        <source>“Dayspark” Would Like to Send You Notifications</source>
        <translation>„Dayspark“ möchte dir Mitteilungen senden</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
</context>
<context>
    <name>ValidationError</name>
    <message numerus="yes">
        <source>Title must be at least %n characters long</source>
        <translation>
            <numerusform>Der Titel muss mindestens %n Zeichen lang sein</numerusform>
            <numerusform>Der Titel muss mindestens %n Zeichen lang sein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Title cannot exceed %n characters</source>
        <translation>
            <numerusform>Der Titel darf höchstens %n Zeichen lang sein</numerusform>
            <numerusform>Der Titel darf höchstens %n Zeichen lang sein</numerusform>
        </translation>
    </message>
    <message>
        <source>Date cannot be more than 1 year in the future</source>
        <translation>Das Datum darf höchstens 1 Jahr in der Zukunft liegen</translation>
    </message>
    <message numerus="yes">
        <source>Date cannot be more than %n years in the future</source>
        <translation>
            <numerusform>Das Datum darf höchstens %n Jahr in der Zukunft liegen</numerusform>
            <numerusform>Das Datum darf höchstens %n Jahre in der Zukunft liegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tag name must be at least %n character</source>
        <translation>
            <numerusform>Der Tag-Name muss mindestens %n Zeichen lang sein</numerusform>
            <numerusform>Der Tag-Name muss mindestens %n Zeichen lang sein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tag name cannot exceed %n characters</source>
        <translation>
            <numerusform>Der Tag-Name darf höchstens %n Zeichen lang sein</numerusform>
            <numerusform>Der Tag-Name darf höchstens %n Zeichen lang sein</numerusform>
        </translation>
    </message>
    <message>
        <source>Event title cannot be empty</source>
        <translation>Der Titel darf nicht leer sein</translation>
    </message>
    <message>
        <source>Title cannot contain emojis</source>
        <translation>Der Titel darf keine Emojis enthalten</translation>
    </message>
    <message>
        <source>Title cannot contain special characters</source>
        <translation>Der Titel darf keine Sonderzeichen enthalten</translation>
    </message>
    <message>
        <source>Please select a valid date</source>
        <translation>Bitte wähle ein gültiges Datum</translation>
    </message>
    <message>
        <source>Please select an emoji for your event</source>
        <translation>Bitte wähle ein Emoji für dein Ereignis</translation>
    </message>
    <message>
        <source>Tag name cannot be empty</source>
        <translation>Der Tag-Name darf nicht leer sein</translation>
    </message>
    <message>
        <source>Tag name can only contain letters, numbers, and spaces</source>
        <translation>Der Tag-Name darf nur Buchstaben, Ziffern und Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>A tag with this name already exists</source>
        <translation>Ein Tag mit diesem Namen existiert bereits</translation>
    </message>
</context>
<context>
    <name>WidgetTimeDisplayService</name>
    <message>
        <source>Year</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <comment>unit after &quot;since&quot; and a count of one</comment>
        <translation>Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>Years</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Jahr</numerusform>
            <numerusform>Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Months</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Monat</numerusform>
            <numerusform>Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Tag</numerusform>
            <numerusform>Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <comment>unit after &quot;since&quot; and a count other than one</comment>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Event Started!</source>
        <translation>Ereignis hat begonnen!</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Abgeschlossen!</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>Noch %1 %2</translation>
    </message>
    <message>
        <source>since %1 %2</source>
        <translation>seit %1 %2</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Just started</source>
        <translation>Gerade begonnen</translation>
    </message>
</context>
<context>
    <name>WidgetView</name>
    <message>
        <source>No Event</source>
        <translation>Kein Ereignis</translation>
    </message>
    <message>
        <source>Unable to load</source>
        <translation>Laden nicht möglich</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
</context>
<context>
    <name>WidgetWindow</name>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Edit Widget</source>
        <translation>Widget bearbeiten</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Widget hinzufügen</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Widget entfernen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
</context>
</TS>
