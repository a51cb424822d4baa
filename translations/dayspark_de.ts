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
    <name>AddEventView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Discard this event?</source>
        <translation>Dieses Ereignis verwerfen?</translation>
    </message>
    <message>
        <source>What you entered will be lost.</source>
        <translation>Deine Eingaben gehen verloren.</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>AddEventViewModel</name>
    <message>
        <source>Edit Event</source>
        <translation>Ereignis bearbeiten</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>Counting down to event</source>
        <translation>Countdown bis zum Ereignis</translation>
    </message>
    <message>
        <source>Counting up from event</source>
        <translation>Zählt seit dem Ereignis</translation>
    </message>
    <message>
        <source>Title validation error</source>
        <translation>Fehler im Titel</translation>
    </message>
    <message>
        <source>Date validation error</source>
        <translation>Fehler im Datum</translation>
    </message>
    <message>
        <source>Notification permission is required for reminders. Please enable in Settings.</source>
        <translation>Für Erinnerungen werden Mitteilungen benötigt. Bitte in den Einstellungen erlauben.</translation>
    </message>
    <message>
        <source>Validation error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>AddModernEventCardView</name>
    <message>
        <source>Event title</source>
        <translation>Titel des Ereignisses</translation>
    </message>
</context>
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Choose how your events are displayed</source>
        <translation>Wähle, wie deine Ereignisse angezeigt werden</translation>
    </message>
    <message>
        <source>Card Style</source>
        <translation>Kartenstil</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>This is not a Dayspark backup, or the file is damaged.</source>
        <translation>Das ist keine Dayspark-Sicherung, oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>This backup is damaged: its format version is missing.</source>
        <translation>Diese Sicherung ist beschädigt: Ihre Formatversion fehlt.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Dayspark. Update the app to restore it.</source>
        <translation>Diese Sicherung stammt von einer neueren Version von Dayspark. Aktualisiere die App, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>This backup is damaged: %1 is missing or not valid.</source>
        <translation>Diese Sicherung ist beschädigt: %1 fehlt oder ist ungültig.</translation>
    </message>
    <message>
        <source>the list “%1”</source>
        <translation>die Liste „%1“</translation>
    </message>
    <message>
        <source>the field “%1”</source>
        <translation>das Feld „%1“</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>event %1</source>
        <translation>Ereignis %1</translation>
    </message>
    <message>
        <source>the preferences</source>
        <translation>die Einstellungen</translation>
    </message>
    <message>
        <source>the preference “%1”</source>
        <translation>die Einstellung „%1“</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>Ereignis ohne Titel</translation>
    </message>
    <message>
        <source>The title of %1 becomes “%2”: the form cannot save “%3”.</source>
        <translation>Der Titel von %1 wird zu „%2“: Das Formular kann „%3“ nicht speichern.</translation>
    </message>
    <message>
        <source>This backup is larger than %1 MB; it was not restored.</source>
        <translation>Diese Sicherung ist größer als %1 MB; sie wurde nicht wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>CalDavClient</name>
    <message>
        <source>expected a multistatus answer, got %1</source>
        <translation>statt einer Multistatus-Antwort kam %1</translation>
    </message>
    <message>
        <source>the new calendar is not a calendar: %1</source>
        <translation>der neue Kalender ist kein Kalender: %1</translation>
    </message>
    <message>
        <source>the answer has no sync token</source>
        <translation>die Antwort enthält kein Sync-Token</translation>
    </message>
    <message>
        <source>the server cut its answer short without progress</source>
        <translation>der Server hat seine Antwort gekürzt, ohne voranzukommen</translation>
    </message>
    <message>
        <source>the answer is not about the calendar</source>
        <translation>die Antwort betrifft nicht den Kalender</translation>
    </message>
</context>
<context>
    <name>CalendarAndBackupSection</name>
    <message>
        <source>Calendar &amp; Backup</source>
        <translation>Kalender &amp; Sicherung</translation>
    </message>
    <message>
        <source>Export to Calendar File</source>
        <translation>In Kalenderdatei exportieren</translation>
    </message>
    <message>
        <source>All events as an .ics file that other calendars open</source>
        <translation>Alle Ereignisse als .ics-Datei, die andere Kalender öffnen</translation>
    </message>
    <message>
        <source>Import from Calendar File</source>
        <translation>Aus Kalenderdatei importieren</translation>
    </message>
    <message>
        <source>See what will be added before anything is saved</source>
        <translation>Vor dem Speichern sehen, was hinzugefügt wird</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Events, tags and preferences in one file</source>
        <translation>Ereignisse, Tags und Einstellungen in einer Datei</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing is added twice</source>
        <translation>Nichts wird doppelt hinzugefügt</translation>
    </message>
    <message>
        <source>%1 to add, %2 left out</source>
        <translation>%1 hinzuzufügen, %2 ausgelassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Backups (*.json)</source>
        <translation>Sicherungen (*.json)</translation>
    </message>
    <message>
        <source>%1 to add, %2 to update, %3 left out</source>
        <translation>%1 hinzuzufügen, %2 zu aktualisieren, %3 ausgelassen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CalendarAndBackupViewModel</name>
    <message>
        <source>Saving…</source>
        <translation>Wird gesichert …</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Datei wird gelesen …</translation>
    </message>
    <message>
        <source>Reading event %1 of %2…</source>
        <translation>Ereignis %1 von %2 wird gelesen …</translation>
    </message>
    <message>
        <source>This backup from %1 holds %2 events and %3 tags. Events you have are brought back to the backup&apos;s state, the others are added; nothing is added twice.</source>
        <translation>Diese Sicherung vom %1 enthält %2 Ereignisse und %3 Tags. Vorhandene Ereignisse werden auf den Stand der Sicherung gebracht, die übrigen hinzugefügt; nichts wird doppelt hinzugefügt.</translation>
    </message>
    <message>
        <source>Countdown is busy with another import or restore; try again once it is done or cancelled in its settings.</source>
        <translation>Countdown ist mit einem anderen Import oder einer anderen Wiederherstellung beschäftigt; versuche es erneut, sobald diese abgeschlossen oder in den Einstellungen abgebrochen ist.</translation>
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
    <name>CardStyleTray</name>
    <message>
        <source>Card Style</source>
        <translation>Kartenstil</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>ColorSwatchSection</name>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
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
    <name>Countdown</name>
    <message>
        <source>Countdown is running but did not answer in time; it may still carry out the command.</source>
        <translation>Countdown läuft, hat aber nicht rechtzeitig geantwortet; der Befehl wird vielleicht noch ausgeführt.</translation>
    </message>
    <message>
        <source>Password for %1 at %2: </source>
        <translation>Passwort für %1 bei %2: </translation>
    </message>
    <message>
        <source>No password given.</source>
        <translation>Kein Passwort angegeben.</translation>
    </message>
</context>
<context>
    <name>CountdownCommandLine</name>
    <message>
        <source>Open the screen that adds an event.</source>
        <translation>Öffnet die Ansicht zum Hinzufügen eines Ereignisses.</translation>
    </message>
    <message>
        <source>Load every screen, draw the first frame and exit.</source>
        <translation>Lädt jede Ansicht, zeichnet das erste Bild und beendet sich.</translation>
    </message>
    <message>
        <source>Answer a reminder (used by Dialface).</source>
        <translation>Beantwortet eine Erinnerung (von Dialface benutzt).</translation>
    </message>
    <message>
        <source>Write all events to an iCalendar file.</source>
        <translation>Schreibt alle Ereignisse in eine iCalendar-Datei.</translation>
    </message>
    <message>
        <source>Add the events of an iCalendar file; events already added are left out.</source>
        <translation>Fügt die Ereignisse einer iCalendar-Datei hinzu; schon hinzugefügte werden ausgelassen.</translation>
    </message>
    <message>
        <source>Write all events, tags and preferences to a backup file.</source>
        <translation>Schreibt alle Ereignisse, Tags und Einstellungen in eine Sicherungsdatei.</translation>
    </message>
    <message>
        <source>Bring back a backup: its events are added or updated by id, nothing twice.</source>
        <translation>Stellt eine Sicherung wieder her: Ereignisse werden nach ID hinzugefügt oder aktualisiert, nichts doppelt.</translation>
    </message>
    <message>
        <source>Counts down to the days you look forward to.</source>
        <translation>Zählt die Tage bis zu dem, worauf du dich freust.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>%1 needs a file name.</source>
        <translation>%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>Sync with the calendar server at URL: finds or makes the calendar and keeps the account (the password in the keyring). Needs --user.</source>
        <translation>Mit dem Kalenderserver unter URL abgleichen: findet oder erstellt den Kalender und merkt sich das Konto (das Passwort im Schlüsselbund). Braucht --user.</translation>
    </message>
    <message>
        <source>The user name on the calendar server.</source>
        <translation>Der Benutzername auf dem Kalenderserver.</translation>
    </message>
    <message>
        <source>With --sync-setup: the calendar to use when several could be ours.</source>
        <translation>Mit --sync-setup: der zu verwendende Kalender, wenn mehrere in Frage kommen.</translation>
    </message>
    <message>
        <source>Sync once with the calendar server and say what changed.</source>
        <translation>Einmal mit dem Kalenderserver abgleichen und sagen, was sich geändert hat.</translation>
    </message>
    <message>
        <source>With --sync-setup or --sync: read the password from the first line of FILE. Without it, --sync-setup reads it from the standard input or asks for it.</source>
        <translation>Mit --sync-setup oder --sync: das Passwort aus der ersten Zeile von FILE lesen. Ohne diese Option liest --sync-setup es von der Standardeingabe oder fragt danach.</translation>
    </message>
    <message>
        <source>Stop syncing: removes the account, its password and its sync state; the events stay.</source>
        <translation>Abgleich beenden: entfernt das Konto, sein Passwort und seinen Abgleichstand; die Ereignisse bleiben.</translation>
    </message>
    <message>
        <source>Give one of --export-ics, --import-ics, --backup, --restore, --sync-setup, --sync and --sync-forget at a time, without other options.</source>
        <translation>Gib jeweils nur eine der Optionen --export-ics, --import-ics, --backup, --restore, --sync-setup, --sync und --sync-forget an, ohne weitere Optionen.</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 the file, the store or the server failed (nothing was lost), 2 wrong options.</source>
        <translation>Rückgabewerte: 0 erledigt, 1 Datei, Speicher oder Server fehlgeschlagen (nichts ging verloren), 2 falsche Optionen.</translation>
    </message>
    <message>
        <source>--user, --calendar and --password-file go with --sync-setup or --sync.</source>
        <translation>--user, --calendar und --password-file gehören zu --sync-setup oder --sync.</translation>
    </message>
    <message>
        <source>%1 is no server address (https://…).</source>
        <translation>%1 ist keine Serveradresse (https://…).</translation>
    </message>
    <message>
        <source>--sync-setup needs --user.</source>
        <translation>--sync-setup braucht --user.</translation>
    </message>
    <message>
        <source>%1 is no calendar address.</source>
        <translation>%1 ist keine Kalenderadresse.</translation>
    </message>
    <message>
        <source>--user and --calendar go with --sync-setup.</source>
        <translation>--user und --calendar gehören zu --sync-setup.</translation>
    </message>
    <message>
        <source>--password-file goes with --sync-setup or --sync.</source>
        <translation>--password-file gehört zu --sync-setup oder --sync.</translation>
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
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Event Has Started</source>
        <translation>Ereignis hat begonnen</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Event has started</source>
        <translation>Ereignis hat begonnen</translation>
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
    <name>DateControl</name>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
</context>
<context>
    <name>DatePickerSheet</name>
    <message>
        <source>Select Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit wählen</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>%1, switch to %2</source>
        <translation>%1, zu %2 wechseln</translation>
    </message>
</context>
<context>
    <name>DeleteTagDialog</name>
    <message>
        <source>Delete Tag</source>
        <translation>Tag löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
    <message>
        <source>With --phrase: keep running and print the phrase again whenever it changes.</source>
        <translation>Mit --phrase: weiterlaufen und den Satz neu ausgeben, sobald er sich ändert.</translation>
    </message>
    <message>
        <source>cannot watch for signals</source>
        <translation>Signale können nicht beobachtet werden</translation>
    </message>
    <message>
        <source>--follow goes with --phrase</source>
        <translation>--follow gehört zu --phrase</translation>
    </message>
    <message>
        <source>--follow runs on the real clock, without --now</source>
        <translation>--follow läuft mit der echten Uhr, ohne --now</translation>
    </message>
    <message>
        <source>give one of --timeline, --phrase, --render and --self-test at a time, not %1</source>
        <translation>nur eines von --timeline, --phrase, --render und --self-test auf einmal angeben, nicht %1</translation>
    </message>
    <message>
        <source>give %1 once</source>
        <translation>%1 bitte nur einmal angeben</translation>
    </message>
    <message>
        <source>%1 goes with --timeline, --phrase or --render</source>
        <translation>%1 gehört zu --timeline, --phrase oder --render</translation>
    </message>
    <message>
        <source>%1 goes with --render</source>
        <translation>%1 gehört zu --render</translation>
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
    <name>EmojiButton</name>
    <message>
        <source>Choose Emoji</source>
        <translation>Emoji wählen</translation>
    </message>
    <message>
        <source>Emoji %1</source>
        <translation>Emoji %1</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSheet</name>
    <message>
        <source>Choose Emoji</source>
        <translation>Emoji wählen</translation>
    </message>
</context>
<context>
    <name>EventActionSheets</name>
    <message>
        <source>Delete Event</source>
        <translation>Ereignis löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
    <name>EventDetailView</name>
    <message>
        <source>Event not found</source>
        <translation>Ereignis nicht gefunden</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Event Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>More Actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>Changed on another device</source>
        <translation>Auf einem anderen Gerät geändert</translation>
    </message>
    <message>
        <source>Restore My Version</source>
        <translation>Meine Version wiederherstellen</translation>
    </message>
    <message>
        <source>Restore my version: %1</source>
        <translation>Meine Version wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>EventDetailViewModel</name>
    <message>
        <source>Unarchive</source>
        <translation>Aus dem Archiv holen</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Count Up</source>
        <translation>Hochzählen</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>When Finished, 1 Day Before</source>
        <translation>Zum Zeitpunkt, 1 Tag vorher</translation>
    </message>
    <message>
        <source>When Finished, 1 Week Before</source>
        <translation>Zum Zeitpunkt, 1 Woche vorher</translation>
    </message>
    <message>
        <source>When Finished</source>
        <translation>Zum Zeitpunkt</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Are you sure you want to delete </source>
        <translation>Möchtest du wirklich </translation>
    </message>
    <message>
        <source>? This action cannot be undone.</source>
        <translation> löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A value that lost a merge with another device: the field&apos;s name, then the value.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This value can no longer be brought back.</source>
        <translation>Dieser Wert kann nicht mehr zurückgeholt werden.</translation>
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
        <source>Loading events…</source>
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
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
    <name>EventTitleField</name>
    <message>
        <source>Event Title</source>
        <translation>Titel des Ereignisses</translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback &amp; Support</source>
        <translation>Feedback &amp; Hilfe</translation>
    </message>
    <message>
        <source>Request New Feature</source>
        <translation>Neue Funktion wünschen</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Rate App</source>
        <translation>App bewerten</translation>
    </message>
</context>
<context>
    <name>HapticsSection</name>
    <message>
        <source>Haptics</source>
        <translation>Haptik</translation>
    </message>
    <message>
        <source>Haptic Feedback</source>
        <translation>Haptisches Feedback</translation>
    </message>
    <message>
        <source>Provides tactile feedback for interactions</source>
        <translation>Gibt bei Bedienung eine fühlbare Rückmeldung</translation>
    </message>
</context>
<context>
    <name>ICalendarImport</name>
    <message>
        <source>Tag “%1” left out: at most two tags</source>
        <translation>Tag „%1“ ausgelassen: höchstens zwei Tags</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>Ereignis ohne Titel</translation>
    </message>
    <message>
        <source>Title shortened to %1 characters</source>
        <translation>Titel auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>A change to one date of a repeating event</source>
        <translation>Änderung eines einzelnen Termins einer Serie</translation>
    </message>
    <message>
        <source>No start date</source>
        <translation>Kein Beginn</translation>
    </message>
    <message>
        <source>Appears twice in the file</source>
        <translation>Steht zweimal in der Datei</translation>
    </message>
    <message>
        <source>All-day: starts at midnight</source>
        <translation>Ganztägig: beginnt um Mitternacht</translation>
    </message>
    <message>
        <source>This is not a calendar file.</source>
        <translation>Das ist keine Kalenderdatei.</translation>
    </message>
    <message>
        <source>The calendar file is incomplete or damaged.</source>
        <translation>Die Kalenderdatei ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>Title changed: characters a title cannot hold were left out</source>
        <translation>Titel geändert: Zeichen, die ein Titel nicht enthalten kann, wurden weggelassen</translation>
    </message>
    <message>
        <source>Title too short: named “%1”</source>
        <translation>Titel zu kurz: „%1“ genannt</translation>
    </message>
    <message>
        <source>“%1” is not an emoji: %2 used instead</source>
        <translation>„%1“ ist kein Emoji: stattdessen %2 verwendet</translation>
    </message>
    <message>
        <source>Emoji taken from the title</source>
        <translation>Emoji aus dem Titel übernommen</translation>
    </message>
    <message>
        <source>Time units could not be read: chosen automatically</source>
        <translation>Zeiteinheiten nicht lesbar: automatisch gewählt</translation>
    </message>
    <message>
        <source>Repeats: counts to its next date</source>
        <translation>Wiederholt sich: zählt bis zum nächsten Termin</translation>
    </message>
    <message>
        <source>Repeats: its next date could not be found, the first date is added</source>
        <translation>Wiederholt sich: nächster Termin nicht gefunden, der erste Termin wird hinzugefügt</translation>
    </message>
    <message>
        <source>Repeats: the series has ended, its last date is added</source>
        <translation>Wiederholt sich: die Serie ist beendet, ihr letzter Termin wird hinzugefügt</translation>
    </message>
    <message>
        <source>The start date is not a real date</source>
        <translation>Das Startdatum ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>The start date lies outside the years %1 to %2</source>
        <translation>Das Startdatum liegt außerhalb der Jahre %1 bis %2</translation>
    </message>
    <message>
        <source>Unknown time zone “%1”: read as your local time</source>
        <translation>Unbekannte Zeitzone „%1“: als Ihre Ortszeit gelesen</translation>
    </message>
    <message>
        <source>More than a year ahead: kept as it is</source>
        <translation>Mehr als ein Jahr entfernt: unverändert übernommen</translation>
    </message>
    <message>
        <source>A task, not an event</source>
        <translation>Eine Aufgabe, kein Ereignis</translation>
    </message>
    <message>
        <source>A journal entry, not an event</source>
        <translation>Ein Journaleintrag, kein Ereignis</translation>
    </message>
    <message>
        <source>Free and busy times, not an event</source>
        <translation>Frei- und Belegtzeiten, kein Ereignis</translation>
    </message>
    <message>
        <source>A “%1” part, not an event</source>
        <translation>Ein „%1“-Teil, kein Ereignis</translation>
    </message>
    <message>
        <source>The calendar file defines a time zone that changes more often than once a year; it is damaged and was not imported.</source>
        <translation>Die Kalenderdatei definiert eine Zeitzone, die sich öfter als einmal im Jahr ändert; sie ist beschädigt und wurde nicht importiert.</translation>
    </message>
    <message>
        <source>The calendar file defines a time zone with more than %1 rules; it is damaged and was not imported.</source>
        <translation>Die Kalenderdatei definiert eine Zeitzone mit mehr als %1 Regeln; sie ist beschädigt und wurde nicht importiert.</translation>
    </message>
    <message>
        <source>This calendar file is larger than %1 MB; it was not imported.</source>
        <translation>Diese Kalenderdatei ist größer als %1 MB; sie wurde nicht importiert.</translation>
    </message>
    <message>
        <source>A line of the calendar file is longer than %1 MB; it is damaged and was not imported.</source>
        <translation>Eine Zeile der Kalenderdatei ist länger als %1 MB; sie ist beschädigt und wurde nicht importiert.</translation>
    </message>
    <message>
        <source>The calendar file holds more than %1 entries; it was not imported.</source>
        <translation>Die Kalenderdatei enthält mehr als %1 Einträge; sie wurde nicht importiert.</translation>
    </message>
    <message>
        <source>Tag “%1” left out: tag names are letters, digits and spaces</source>
        <translation>Tag „%1“ ausgelassen: Tag-Namen bestehen aus Buchstaben, Ziffern und Leerzeichen</translation>
    </message>
</context>
<context>
    <name>KeyboardDismissModifier</name>
    <message>
        <source>Hide Keyboard</source>
        <translation>Tastatur ausblenden</translation>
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
    <name>MailNotAvailableAlert</name>
    <message>
        <source>Mail Not Available</source>
        <translation>Mail nicht verfügbar</translation>
    </message>
    <message>
        <source>Please configure a mail account in Settings to send feedback.</source>
        <translation>Bitte richte in den Einstellungen ein Mail-Konto ein, um Feedback zu senden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MultiStatus</name>
    <message>
        <source>not a WebDAV multistatus</source>
        <translation>keine WebDAV-Multistatus-Antwort</translation>
    </message>
    <message>
        <source>more than %1 resources in one answer</source>
        <translation>mehr als %1 Ressourcen in einer Antwort</translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation>zu tief verschachtelte Elemente</translation>
    </message>
    <message>
        <source>a value longer than %1 characters</source>
        <translation>ein Wert länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a response without an href</source>
        <translation>eine Antwort ohne href</translation>
    </message>
    <message>
        <source>%1 at line %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation>die Antwort ist leer</translation>
    </message>
</context>
<context>
    <name>NetworkTransport</name>
    <message>
        <source>The server did not answer in time</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the password would be sent unencrypted to %1; use an https:// address</source>
        <translation>das Passwort würde unverschlüsselt an %1 gesendet; verwende eine https://-Adresse</translation>
    </message>
    <message>
        <source>more than %1 from %2</source>
        <translation>mehr als %1 von %2</translation>
    </message>
    <message>
        <source>the server redirects in a loop at %1</source>
        <translation>der Server leitet bei %1 im Kreis weiter</translation>
    </message>
    <message numerus="yes">
        <source>more than %n redirects</source>
        <translation>
            <numerusform>mehr als %n Weiterleitung</numerusform>
            <numerusform>mehr als %n Weiterleitungen</numerusform>
        </translation>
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
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Notification Permission</source>
        <translation>Berechtigung für Mitteilungen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Enable notifications</source>
        <translation>Mitteilungen aktivieren</translation>
    </message>
    <message>
        <source>Enable notifications to receive reminders for your events</source>
        <translation>Aktiviere Mitteilungen, um an deine Ereignisse erinnert zu werden</translation>
    </message>
</context>
<context>
    <name>OnboardingNotificationSection</name>
    <message>
        <source>Never miss an important moment</source>
        <translation>Verpasse keinen wichtigen Moment</translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation>Mitteilungen aktivieren</translation>
    </message>
    <message>
        <source>Notifications enabled</source>
        <translation>Mitteilungen aktiviert</translation>
    </message>
    <message>
        <source>Notifications disabled</source>
        <translation>Mitteilungen deaktiviert</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>OnboardingPage</name>
    <message>
        <source>Create stunning event trackers in seconds</source>
        <translation>Erstelle in Sekunden wunderschöne Countdowns</translation>
    </message>
    <message>
        <source>Choose your perfect timer style</source>
        <translation>Wähle deinen Lieblingsstil</translation>
    </message>
    <message>
        <source>Share your moments as beautiful photos</source>
        <translation>Teile deine Momente als schöne Bilder</translation>
    </message>
    <message>
        <source>Stay on track with widgets</source>
        <translation>Behalte alles mit Widgets im Blick</translation>
    </message>
    <message>
        <source>Get reminders before your big day</source>
        <translation>Lass dich vor deinem großen Tag erinnern</translation>
    </message>
    <message>
        <source>Watch your countdown live in the last 10 minutes</source>
        <translation>Verfolge die letzten 10 Minuten live</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>OnboardingViewModel</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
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
        <translation>Zum Zeitpunkt</translation>
    </message>
</context>
<context>
    <name>ReminderSection</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
</context>
<context>
    <name>SearchBarView</name>
    <message>
        <source>Search events…</source>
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
    <name>SettingsView</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SettingsViewModel</name>
    <message>
        <source>Always use light appearance</source>
        <translation>Immer helle Darstellung</translation>
    </message>
    <message>
        <source>Always use dark appearance</source>
        <translation>Immer dunkle Darstellung</translation>
    </message>
    <message>
        <source>Follows your device&apos;s appearance</source>
        <translation>Folgt der Darstellung deines Geräts</translation>
    </message>
    <message>
        <source>Sample Event</source>
        <translation>Beispielereignis</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Funktionswunsch</translation>
    </message>
    <message>
        <source>Hi Team,

I found a bug in the app:

[Please describe the bug here]


Additional Information:
- How often does this happen?
- Any error messages shown?
- Screenshots (if applicable - please attach)


---
App Information
App Name: Dayspark
App Version: </source>
        <translation>Hallo Team,

ich habe einen Fehler in der App gefunden:

[Bitte beschreibe den Fehler hier]


Weitere Informationen:
- Wie oft passiert das?
- Wurden Fehlermeldungen angezeigt?
- Bildschirmfotos (falls vorhanden – bitte anhängen)


---
App-Informationen
App-Name: Dayspark
App-Version: </translation>
    </message>
    <message>
        <source>Device Model: </source>
        <translation>Gerätemodell: </translation>
    </message>
    <message>
        <source>iOS Version: </source>
        <translation>Systemversion: </translation>
    </message>
    <message>
        <source>Hi Team,

I would like to request a new feature for Dayspark:

[Please describe your feature request here]


---
App Information
App Name: Dayspark
Version: </source>
        <translation>Hallo Team,

ich wünsche mir eine neue Funktion für Dayspark:

[Bitte beschreibe deinen Wunsch hier]


---
App-Informationen
App-Name: Dayspark
Version: </translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Gerät: </translation>
    </message>
</context>
<context>
    <name>ShareCardView</name>
    <message>
        <source>%1, shared as a picture</source>
        <translation>%1, als Bild geteilt</translation>
    </message>
    <message>
        <source>Dayspark</source>
        <translation>Dayspark</translation>
    </message>
</context>
<context>
    <name>ShareImageService</name>
    <message>
        <source>The operation couldn’t be completed. (ShareImageService.ShareImageError error %1.)</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden. (ShareImageService.ShareImageError Fehler %1.)</translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Share Picture</source>
        <translation>Bild teilen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The picture to share</source>
        <translation>Das zu teilende Bild</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Bild sichern …</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Open in Image Viewer</source>
        <translation>In Bildbetrachter öffnen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild sichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Replace “%1”?</source>
        <translation>„%1“ ersetzen?</translation>
    </message>
    <message>
        <source>A file with this name already exists. Replacing it overwrites its contents.</source>
        <translation>Eine Datei mit diesem Namen gibt es schon. Beim Ersetzen wird ihr Inhalt überschrieben.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ShareSheetView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Wird erstellt …</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ShareSheetViewModel</name>
    <message>
        <source>Saved to %1</source>
        <translation>Gesichert unter %1</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gesichert werden.</translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>StartAtLoginSwitch</name>
    <message>
        <source>Start Widgets at Login</source>
        <translation>Widgets bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Shows your widgets and live countdowns when you log in</source>
        <translation>Zeigt deine Widgets und Live-Countdowns, sobald du dich anmeldest</translation>
    </message>
</context>
<context>
    <name>StartAtLoginViewModel</name>
    <message>
        <source>Dayspark Widgets</source>
        <translation>Dayspark-Widgets</translation>
    </message>
    <message>
        <source>Countdown widgets on the desktop and live countdowns at the top of the screen</source>
        <translation>Countdown-Widgets auf dem Schreibtisch und Live-Countdowns oben am Bildschirm</translation>
    </message>
    <message>
        <source>Failed to change starting at login: </source>
        <translation>Start bei der Anmeldung konnte nicht geändert werden: </translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Sync: %1 received, %2 sent, %3 merged, %4 conflicts</source>
        <translation>Abgleich: %1 empfangen, %2 gesendet, %3 zusammengeführt, %4 Konflikte</translation>
    </message>
    <message>
        <source>There is no keyring on this desktop to take the password from; give it with --password-file.</source>
        <translation>Auf diesem Desktop gibt es keinen Schlüsselbund, aus dem das Passwort kommen könnte; gib es mit --password-file an.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this account, or the server refused it; give it with --password-file.</source>
        <translation>Der Schlüsselbund enthält kein Passwort für dieses Konto, oder der Server hat es abgelehnt; gib es mit --password-file an.</translation>
    </message>
    <message>
        <source>Sync set up with the calendar “%1” at %2.</source>
        <translation>Abgleich eingerichtet mit dem Kalender „%1“ bei %2.</translation>
    </message>
    <message>
        <source>There is no keyring on this desktop: the password was not kept. Give it to --sync with --password-file.</source>
        <translation>Auf diesem Desktop gibt es keinen Schlüsselbund: Das Passwort wurde nicht gespeichert. Gib es --sync mit --password-file an.</translation>
    </message>
    <message>
        <source>The sync failed.</source>
        <translation>Der Abgleich ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No sync account on this device; set one up with --sync-setup.</source>
        <translation>Kein Abgleichkonto auf diesem Gerät; richte eines mit --sync-setup ein.</translation>
    </message>
    <message>
        <source>Sync stopped: the account and its sync state are gone, the events stay.</source>
        <translation>Abgleich beendet: Das Konto und sein Abgleichstand sind entfernt, die Ereignisse bleiben.</translation>
    </message>
    <message>
        <source>Several calendars could be the one to use; choose one with --calendar URL:</source>
        <translation>Mehrere Kalender kommen in Frage; wähle einen mit --calendar URL:</translation>
    </message>
    <message>
        <source>%1 is no small regular file to read a password from.</source>
        <translation>%1 ist keine kleine, gewöhnliche Datei, aus der ein Passwort gelesen werden kann.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 holds no password.</source>
        <translation>%1 enthält kein Passwort.</translation>
    </message>
    <message>
        <source>No password given.</source>
        <translation>Kein Passwort angegeben.</translation>
    </message>
</context>
<context>
    <name>SyncError</name>
    <message>
        <source>Offline — will sync when the network is back</source>
        <translation>Offline – wird synchronisiert, sobald das Netz zurück ist</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>The server refused: %1</source>
        <translation>Der Server hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>Not found on the server: %1</source>
        <translation>Auf dem Server nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Changed on the server in the meantime</source>
        <translation>Inzwischen auf dem Server geändert</translation>
    </message>
    <message>
        <source>The server lost track of our changes; reading the calendar in full</source>
        <translation>Der Server kennt unseren Stand nicht mehr; der Kalender wird vollständig gelesen</translation>
    </message>
    <message>
        <source>The server is busy or failing (%1); will try again later</source>
        <translation>Der Server ist ausgelastet oder gestört (%1); später neuer Versuch</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <translation>Die Antwort des Servers war nicht lesbar: %1</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large: %1</source>
        <translation>Die Antwort des Servers ist zu groß: %1</translation>
    </message>
    <message>
        <source>Insecure connection refused: %1</source>
        <translation>Unsichere Verbindung abgelehnt: %1</translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation>Weiterleitung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server holds none of the synced countdowns any more; nothing was deleted on this device</source>
        <translation>Der Server enthält keinen der abgeglichenen Countdowns mehr; auf diesem Gerät wurde nichts gelöscht</translation>
    </message>
    <message>
        <source>The countdowns on this device could not be saved: %1</source>
        <translation>Die Countdowns auf diesem Gerät konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Keep the same countdowns on all your devices through your calendar account (CalDAV).</source>
        <translation>Behalte dieselben Countdowns auf all deinen Geräten – über dein Kalenderkonto (CalDAV).</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>App password</source>
        <translation>App-Passwort</translation>
    </message>
    <message>
        <source>Create an app password for Dayspark in your account&apos;s security settings; it is kept in your keyring.</source>
        <translation>Erstelle in den Sicherheitseinstellungen deines Kontos ein App-Passwort für Dayspark; es wird in deinem Schlüsselbund aufbewahrt.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Several calendars could hold your countdowns. Which one should be used?</source>
        <translation>Mehrere Kalender könnten deine Countdowns enthalten. Welcher soll verwendet werden?</translation>
    </message>
    <message>
        <source>Calendar: %1</source>
        <translation>Kalender: %1</translation>
    </message>
    <message>
        <source>Use Password</source>
        <translation>Passwort verwenden</translation>
    </message>
    <message>
        <source>It may have been reset or replaced. Upload this device&apos;s countdowns to it again, or stop syncing and keep them here only.</source>
        <translation>Vielleicht wurde er zurückgesetzt oder ersetzt. Lade die Countdowns dieses Geräts erneut hoch oder beende die Synchronisierung und behalte sie nur hier.</translation>
    </message>
    <message>
        <source>Upload Countdowns Again</source>
        <translation>Countdowns erneut hochladen</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Synchronisierung beenden</translation>
    </message>
    <message>
        <source>This server keeps only titles and dates: colors, units and reminders stay on this device.</source>
        <translation>Dieser Server speichert nur Titel und Daten: Farben, Einheiten und Erinnerungen bleiben auf diesem Gerät.</translation>
    </message>
    <message>
        <source>Stop syncing with this account? Your countdowns stay on this device.</source>
        <translation>Synchronisierung mit diesem Konto beenden? Deine Countdowns bleiben auf diesem Gerät.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Only this app syncs: while it is closed, nothing syncs.</source>
        <translation>Nur diese App synchronisiert: Solange sie geschlossen ist, wird nichts synchronisiert.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The server refused the user name or the password</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt</translation>
    </message>
</context>
<context>
    <name>SyncSettingsViewModel</name>
    <message>
        <source>%1 @ %2</source>
        <extracomment>The sync account: a user name at a server.</extracomment>
        <translation>%1 @ %2</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Choose the calendar for your countdowns</source>
        <translation>Wähle den Kalender für deine Countdowns</translation>
    </message>
    <message>
        <source>Syncing… %1 of %2</source>
        <translation>Synchronisieren… %1 von %2</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisieren…</translation>
    </message>
    <message>
        <source>Offline — will sync when the network is back</source>
        <translation>Offline – wird synchronisiert, sobald das Netz zurück ist</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Passwort benötigt</translation>
    </message>
    <message>
        <source>The calendar on the server is empty. Nothing was deleted on this device.</source>
        <translation>Der Kalender auf dem Server ist leer. Auf diesem Gerät wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Enter the address of your calendar server.</source>
        <translation>Gib die Adresse deines Kalenderservers ein.</translation>
    </message>
    <message>
        <source>“%1” is not a server address.</source>
        <translation>„%1“ ist keine Serveradresse.</translation>
    </message>
    <message>
        <source>Enter your user name.</source>
        <translation>Gib deinen Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Enter the app password.</source>
        <translation>Gib das App-Passwort ein.</translation>
    </message>
    <message>
        <source>Syncing is not available in this version of the app.</source>
        <translation>Synchronisieren ist in dieser Version der App nicht verfügbar.</translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation>Noch nicht synchronisiert</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Gerade synchronisiert</translation>
    </message>
    <message>
        <source>Synced 1 minute ago</source>
        <translation>Vor 1 Minute synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 minutes ago</source>
        <translation>Vor %1 Minuten synchronisiert</translation>
    </message>
    <message>
        <source>Synced 1 hour ago</source>
        <translation>Vor 1 Stunde synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 hours ago</source>
        <translation>Vor %1 Stunden synchronisiert</translation>
    </message>
    <message>
        <source>Synced 1 day ago</source>
        <translation>Vor 1 Tag synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 days ago</source>
        <translation>Vor %1 Tagen synchronisiert</translation>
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
    <name>TagManagementSheet</name>
    <message>
        <source>Manage Tags</source>
        <translation>Tags verwalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Neuer Tag</translation>
    </message>
    <message>
        <source>New tag name</source>
        <translation>Name des neuen Tags</translation>
    </message>
    <message>
        <source>Create Tag</source>
        <translation>Tag erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TagPicking</name>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;? This action cannot be undone.</source>
        <translation>Möchtest du „%1“ wirklich löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Failed to delete tag: %1</source>
        <translation>Tag konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Invalid tag name</source>
        <translation>Ungültiger Tag-Name</translation>
    </message>
    <message>
        <source>Failed to create tag: %1</source>
        <translation>Tag konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Maximum %1 tags allowed</source>
        <translation>Höchstens %1 Tags erlaubt</translation>
    </message>
</context>
<context>
    <name>TagRow</name>
    <message>
        <source>(Custom)</source>
        <translation>(Eigener)</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
</context>
<context>
    <name>TagSelectionView</name>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Tag hinzufügen</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>Tag-Name</translation>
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
    <name>ThemePickerTray</name>
    <message>
        <source>Choose Theme</source>
        <translation>Design wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TimeDisplayController</name>
    <message>
        <source>Event Started!</source>
        <translation>Ereignis hat begonnen!</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Abgeschlossen!</translation>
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
    <name>TimeDisplaySettingsView</name>
    <message>
        <source>Time Display</source>
        <translation>Zeitanzeige</translation>
    </message>
    <message>
        <source>Select Time Units</source>
        <translation>Zeiteinheiten wählen</translation>
    </message>
    <message>
        <source>Please select at least one time unit</source>
        <translation>Bitte wähle mindestens eine Zeiteinheit</translation>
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
    <name>TransferCommand</name>
    <message>
        <source>skipped: </source>
        <translation>ausgelassen: </translation>
    </message>
</context>
<context>
    <name>TransferService</name>
    <message>
        <source>event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Could not read your events: </source>
        <translation>Deine Ereignisse konnten nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Could not write the calendar file: </source>
        <translation>Die Kalenderdatei konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Exported %1.</source>
        <translation>%1 exportiert.</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>Die Datei konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Already in your events</source>
        <translation>Schon in deinen Ereignissen</translation>
    </message>
    <message>
        <source>Nothing was imported: </source>
        <translation>Nichts wurde importiert: </translation>
    </message>
    <message>
        <source>Added %1, skipped %2.</source>
        <translation>%1 hinzugefügt, %2 ausgelassen.</translation>
    </message>
    <message>
        <source>Could not write the backup: </source>
        <translation>Die Sicherung konnte nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Backed up %1.</source>
        <translation>%1 gesichert.</translation>
    </message>
    <message>
        <source>Nothing was restored: </source>
        <translation>Nichts wurde wiederhergestellt: </translation>
    </message>
    <message>
        <source>Restored: %1 added, %2 updated, %3 unchanged.</source>
        <translation>Wiederhergestellt: %1 hinzugefügt, %2 aktualisiert, %3 unverändert.</translation>
    </message>
    <message>
        <source>new date</source>
        <translation>neues Datum</translation>
    </message>
    <message>
        <source>new title</source>
        <translation>neuer Titel</translation>
    </message>
    <message>
        <source>other details</source>
        <translation>weitere Angaben</translation>
    </message>
    <message>
        <source>Updates your event: %1</source>
        <translation>Aktualisiert Ihr Ereignis: %1</translation>
    </message>
    <message>
        <source>Added %1, updated %2, skipped %3.</source>
        <translation>%1 hinzugefügt, %2 aktualisiert, %3 übersprungen.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than any calendar or backup of events; it was not read.</source>
        <translation>Die Datei ist größer als %1 MB, mehr als jeder Kalender oder jede Sicherung von Ereignissen; sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a file.</source>
        <translation>„%1“ ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>“%1” is not a regular file but a device, a pipe or a socket; only files are read.</source>
        <translation>„%1“ ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; gelesen werden nur Dateien.</translation>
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
    <name>WidgetMenu</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Select Event</source>
        <translation>Ereignis wählen</translation>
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
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>WidgetPreviewSection</name>
    <message>
        <source>Widget Preview</source>
        <translation>Widget-Vorschau</translation>
    </message>
    <message>
        <source>This widget will show on your home screen and update automatically</source>
        <translation>Dieses Widget erscheint auf deinem Startbildschirm und aktualisiert sich selbst</translation>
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
</context>
</TS>
