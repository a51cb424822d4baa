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
    <name>AddEventView</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard this event?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you entered will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddEventViewModel</name>
    <message>
        <source>Edit Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting down to event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting up from event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title validation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date validation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification permission is required for reminders. Please enable in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddModernEventCardView</name>
    <message>
        <source>Event title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearanceSection</name>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how your events are displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>This is not a Dayspark backup, or the file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup is damaged: its format version is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Dayspark. Update the app to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup is damaged: %1 is missing or not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preference “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title of %1 becomes “%2”: the form cannot save “%3”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup is larger than %1 MB; it was not restored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalDavClient</name>
    <message>
        <source>expected a multistatus answer, got %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new calendar is not a calendar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer has no sync token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server cut its answer short without progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer is not about the calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarAndBackupSection</name>
    <message>
        <source>Calendar &amp; Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Calendar File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All events as an .ics file that other calendars open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from Calendar File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what will be added before anything is saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events, tags and preferences in one file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is added twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to add, %2 left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to add, %2 to update, %3 left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarAndBackupViewModel</name>
    <message>
        <source>Saving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading event %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup from %1 holds %2 events and %3 tags. Events you have are brought back to the backup&apos;s state, the others are added; nothing is added twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown is busy with another import or restore; try again once it is done or cancelled in its settings.</source>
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
    <name>CardStyleTray</name>
    <message>
        <source>Card Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSwatchSection</name>
    <message>
        <source>Choose Color</source>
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
    <name>Countdown</name>
    <message>
        <source>Countdown is running but did not answer in time; it may still carry out the command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for %1 at %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountdownCommandLine</name>
    <message>
        <source>Open the screen that adds an event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load every screen, draw the first frame and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer a reminder (used by Dialface).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write all events to an iCalendar file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the events of an iCalendar file; events already added are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write all events, tags and preferences to a backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back a backup: its events are added or updated by id, nothing twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts down to the days you look forward to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync with the calendar server at URL: finds or makes the calendar and keeps the account (the password in the keyring). Needs --user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name on the calendar server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --sync-setup: the calendar to use when several could be ours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync once with the calendar server and say what changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --sync-setup or --sync: read the password from the first line of FILE. Without it, --sync-setup reads it from the standard input or asks for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop syncing: removes the account, its password and its sync state; the events stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one of --export-ics, --import-ics, --backup, --restore, --sync-setup, --sync and --sync-forget at a time, without other options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 the file, the store or the server failed (nothing was lost), 2 wrong options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--user, --calendar and --password-file go with --sync-setup or --sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no server address (https://…).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sync-setup needs --user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no calendar address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--user and --calendar go with --sync-setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--password-file goes with --sync-setup or --sync.</source>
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
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Has Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event has started</source>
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
    <name>DateControl</name>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerSheet</name>
    <message>
        <source>Select Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, switch to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteTagDialog</name>
    <message>
        <source>Delete Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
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
    <message>
        <source>With --phrase: keep running and print the phrase again whenever it changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot watch for signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--follow goes with --phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--follow runs on the real clock, without --now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one of --timeline, --phrase, --render and --self-test at a time, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give %1 once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes with --timeline, --phrase or --render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes with --render</source>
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
    <name>EmojiButton</name>
    <message>
        <source>Choose Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiPickerSheet</name>
    <message>
        <source>Choose Emoji</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventActionSheets</name>
    <message>
        <source>Delete Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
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
    <name>EventDetailView</name>
    <message>
        <source>Event not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed on another device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore My Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore my version: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventDetailViewModel</name>
    <message>
        <source>Unarchive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Finished, 1 Day Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Finished, 1 Week Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A value that lost a merge with another device: the field&apos;s name, then the value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This value can no longer be brought back.</source>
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
        <source>Loading events…</source>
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
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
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
    <name>EventTitleField</name>
    <message>
        <source>Event Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackSection</name>
    <message>
        <source>Feedback &amp; Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request New Feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate App</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HapticsSection</name>
    <message>
        <source>Haptics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provides tactile feedback for interactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ICalendarImport</name>
    <message>
        <source>Tag “%1” left out: at most two tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title shortened to %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A change to one date of a repeating event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appears twice in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All-day: starts at midnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a calendar file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar file is incomplete or damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title changed: characters a title cannot hold were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title too short: named “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not an emoji: %2 used instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji taken from the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time units could not be read: chosen automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats: counts to its next date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats: its next date could not be found, the first date is added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats: the series has ended, its last date is added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start date is not a real date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start date lies outside the years %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown time zone “%1”: read as your local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than a year ahead: kept as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A task, not an event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A journal entry, not an event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free and busy times, not an event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A “%1” part, not an event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar file defines a time zone that changes more often than once a year; it is damaged and was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar file defines a time zone with more than %1 rules; it is damaged and was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This calendar file is larger than %1 MB; it was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line of the calendar file is longer than %1 MB; it is damaged and was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar file holds more than %1 entries; it was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag “%1” left out: tag names are letters, digits and spaces</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardDismissModifier</name>
    <message>
        <source>Hide Keyboard</source>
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
    <name>MailNotAvailableAlert</name>
    <message>
        <source>Mail Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please configure a mail account in Settings to send feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiStatus</name>
    <message>
        <source>not a WebDAV multistatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 resources in one answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a response without an href</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkTransport</name>
    <message>
        <source>The server did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password would be sent unencrypted to %1; use an https:// address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server redirects in a loop at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>more than %n redirects</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
    <name>NotificationsSection</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification Permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable notifications to receive reminders for your events</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingNotificationSection</name>
    <message>
        <source>Never miss an important moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingPage</name>
    <message>
        <source>Create stunning event trackers in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your perfect timer style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your moments as beautiful photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on track with widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get reminders before your big day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch your countdown live in the last 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingViewModel</name>
    <message>
        <source>%1 of %2</source>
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
    <name>ReminderSection</name>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBarView</name>
    <message>
        <source>Search events…</source>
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
    <name>SettingsView</name>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsViewModel</name>
    <message>
        <source>Always use light appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always use dark appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows your device&apos;s appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Team,

I would like to request a new feature for Dayspark:

[Please describe your feature request here]


---
App Information
App Name: Dayspark
Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareCardView</name>
    <message>
        <source>%1, shared as a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dayspark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareImageService</name>
    <message>
        <source>The operation couldn’t be completed. (ShareImageService.ShareImageError error %1.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharePanel</name>
    <message>
        <source>Share Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file with this name already exists. Replacing it overwrites its contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareSheetView</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareSheetViewModel</name>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartAtLoginSwitch</name>
    <message>
        <source>Start Widgets at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows your widgets and live countdowns when you log in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartAtLoginViewModel</name>
    <message>
        <source>Dayspark Widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown widgets on the desktop and live countdowns at the top of the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to change starting at login: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Sync: %1 received, %2 sent, %3 merged, %4 conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no keyring on this desktop to take the password from; give it with --password-file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyring holds no password for this account, or the server refused it; give it with --password-file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync set up with the calendar “%1” at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no keyring on this desktop: the password was not kept. Give it to --sync with --password-file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sync account on this device; set one up with --sync-setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync stopped: the account and its sync state are gone, the events stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several calendars could be the one to use; choose one with --calendar URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no small regular file to read a password from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncError</name>
    <message>
        <source>Offline — will sync when the network is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found on the server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed on the server in the meantime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server lost track of our changes; reading the calendar in full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is busy or failing (%1); will try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer is too large: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insecure connection refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server holds none of the synced countdowns any more; nothing was deleted on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The countdowns on this device could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncSection</name>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the same countdowns on all your devices through your calendar account (CalDAV).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an app password for Dayspark in your account&apos;s security settings; it is kept in your keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several calendars could hold your countdowns. Which one should be used?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may have been reset or replaced. Upload this device&apos;s countdowns to it again, or stop syncing and keep them here only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Countdowns Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server keeps only titles and dates: colors, units and reminders stay on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop syncing with this account? Your countdowns stay on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this app syncs: while it is closed, nothing syncs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The server refused the user name or the password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncSettingsViewModel</name>
    <message>
        <source>%1 @ %2</source>
        <extracomment>The sync account: a user name at a server.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the calendar for your countdowns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing… %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline — will sync when the network is back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar on the server is empty. Nothing was deleted on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the address of your calendar server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the app password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing is not available in this version of the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced 1 hour ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 hours ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced 1 day ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 days ago</source>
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
    <name>TagManagementSheet</name>
    <message>
        <source>Manage Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New tag name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagPicking</name>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete tag: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid tag name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create tag: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum %1 tags allowed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagRow</name>
    <message>
        <source>(Custom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagSelectionView</name>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag name</source>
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
    <name>ThemePickerTray</name>
    <message>
        <source>Choose Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeDisplayController</name>
    <message>
        <source>Event Started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed!</source>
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
    <name>TimeDisplaySettingsView</name>
    <message>
        <source>Time Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Time Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one time unit</source>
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
    <name>TransferCommand</name>
    <message>
        <source>skipped: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferService</name>
    <message>
        <source>event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read your events: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the calendar file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in your events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1, skipped %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the backup: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backed up %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was restored: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored: %1 added, %2 updated, %3 unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates your event: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1, updated %2, skipped %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than any calendar or backup of events; it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a regular file but a device, a pipe or a socket; only files are read.</source>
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
    <name>WidgetMenu</name>
    <message>
        <source>Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Event</source>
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
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetPreviewSection</name>
    <message>
        <source>Widget Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This widget will show on your home screen and update automatically</source>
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
</context>
</TS>
