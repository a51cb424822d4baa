<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
    <message>
        <source>Dayspark</source>
        <translation>Dayspark</translation>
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
</TS>
