/*
 * Tests the add screen's two tag pickers, the selection view model and the management sheet,
 * together with the pure TagPicking list rules. Each test builds a Pickers fixture: a test app
 * with its default tags, a tag service over a repository wrapper that can be told to throw, and
 * both view models wired so that every edit either one emits is written back into both. Tests
 * drive one picker through toggles, typed names, creation, deletion and appearing. They then check
 * the shared selection, the stored tags, the list models' signals and the message that view
 * raised. Toast hiding runs on manual timers that the fixture collects and advances, so no test
 * waits on real time.
 */
#include "apptestfixture.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "errors.h"
#include "event.h"
#include "hapticservice.h"
#include "manualsingleshottimer.h"
#include "tagmanagementviewmodel.h"
#include "tagpicking.h"
#include "tagrepositoryprotocol.h"
#include "tagselectionviewmodel.h"
#include "tagservice.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {
// The app's tag repository, made to fail the operations a test chooses the way a broken store does.
class FailingTagRepository final : public TagRepositoryProtocol
{
public:
    // Holds the inner repository by reference, so the wrapper must not outlive it; in Pickers it
    // wraps the container's repository, which lives inside app.
    explicit FailingTagRepository(TagRepositoryProtocol &inner)
        : m_inner(inner)
    {
    }

    // When set, createTag throws a save error before the inner repository is reached, so nothing
    // is stored; tests expect its detail inside the view's prefixed message, "Failed to create
    // tag: Failed to save data: disk I/O error".
    bool failCreate = false;
    // When set, deleteTag throws a delete error before the inner repository is reached, so the tag
    // stays stored and the sheet must show "Failed to delete tag: Failed to delete data: database
    // is locked".
    bool failDelete = false;

    // Reads and the remaining writes pass straight through, so only the two chosen operations can
    // ever fail.
    QList<Tag> fetchTags() override { return m_inner.fetchTags(); }
    Tag createTag(const Tag &tag) override
    {
        if (failCreate)
            throw CoreDataError::saveFailed({ QStringLiteral("disk I/O error") });
        return m_inner.createTag(tag);
    }
    void deleteTag(const Tag &tag) override
    {
        if (failDelete)
            throw CoreDataError::deleteFailed({ QStringLiteral("database is locked") });
        m_inner.deleteTag(tag);
    }
    void assignTag(const Tag &tag, const Event &event) override { m_inner.assignTag(tag, event); }
    void removeTag(const Tag &tag, const Event &event) override { m_inner.removeTag(tag, event); }
    Tag getDefaultTag() override { return m_inner.getDefaultTag(); }
    void setupDefaultTags() override { m_inner.setupDefaultTags(); }

private:
    TagRepositoryProtocol &m_inner;
};

// The two pickers of one add screen over a fresh app with its system tags, sharing one selection the
// way the add screen binds it: each edit is taken back into both. Toasts wait on timers the test runs
// out.
class Pickers
{
public:
    // The steps run in order: load the store, add the default system tags, store the custom tags,
    // wire both pickers, then appear. Tags stored here are therefore already in both lists. A tag
    // stored after construction needs another appear, as appearingReloads checks.
    explicit Pickers(const QStringList &customTags = {})
    {
        app.services.countdownApp().loadStore();
        container().tagRepository().setupDefaultTags();
        for (const QString &name : customTags)
            store(name);
        selection.setHapticService(&haptics());
        sheet.setHapticService(&haptics());
        // Routing every edit through select writes the new ids into both views and into selected;
        // without it a toggle in one picker would reach neither the other picker nor the test's
        // view of the selection.
        for (TagPickerViewModel *picker :
            { static_cast<TagPickerViewModel *>(&selection), static_cast<TagPickerViewModel *>(&sheet) }) {
            QObject::connect(picker, &TagPickerViewModel::selectedTagIdsEdited, picker,
                [this](const QStringList &ids) { select(ids); });
        }
        // Only the selection view's errors are collected; the sheet reports through its toast
        // instead, which lastMessage reads directly.
        QObject::connect(&selection, &TagSelectionViewModel::errorRaised, &selection,
            [this](const QString &message, int type) {
                errors.append(message);
                errorTypes.append(type);
            });
        selection.appear();
        sheet.appear();
    }

    DependencyContainer &container() { return app.services.dependencyContainer(); }
    HapticService &haptics() { return app.services.hapticService(); }

    // Creates through the container's repository, bypassing both the service and the failing
    // wrapper, so the views only see the tag after one of them appears again.
    Tag store(const QString &name, bool isSystemTag = false)
    {
        const Tag tag { QUuid::createUuid(), name, isSystemTag, app.clock.now(), app.clock.now() };
        return container().tagRepository().createTag(tag);
    }

    // The id of the loaded tag with this stored name.
    QString id(const QString &name) const
    {
        // Searches the service's loaded list, not the store, with an exact case-sensitive match; a
        // name with no loaded tag yields an empty id.
        for (const Tag &tag : tagService.tags()) {
            if (tag.name == name)
                return uuidString(tag.id);
        }
        return {};
    }

    // The caller takes a new selection.
    void select(const QStringList &ids)
    {
        // selected plays the add screen's copy of the selection, and tests read outcomes from it
        // rather than from either view.
        selected = ids;
        selection.setSelectedTagIds(ids);
        sheet.setSelectedTagIds(ids);
    }
    // Names that are not loaded become empty ids, which selectedNames later drops.
    void selectNames(const QStringList &names)
    {
        QStringList ids;
        for (const QString &name : names)
            ids.append(id(name));
        select(ids);
    }

    // The stored names of the selected tags, sorted.
    QStringList selectedNames() const
    {
        QStringList names;
        // Ids are compared as QUuid values, so the letter case of the id string does not matter;
        // ids matching no loaded tag are skipped. Sorting is why expected lists read in name
        // order, e.g. work then home compares as {"home", "work"}.
        for (const QString &selectedId : selected) {
            for (const Tag &tag : tagService.tags()) {
                if (QUuid(selectedId) == tag.id)
                    names.append(tag.name);
            }
        }
        names.sort();
        return names;
    }

    // Keeps the service's load order unsorted, so tests compare it only against an earlier
    // snapshot or with contains.
    QStringList storedNames() const
    {
        QStringList names;
        for (const Tag &tag : tagService.tags())
            names.append(tag.name);
        return names;
    }

    // Reads NameRole row by row through the model interface, so it sees exactly the rows a view
    // would show.
    static QStringList namesOf(const TagChoicesModel &choices)
    {
        QStringList names;
        for (int row = 0; row < choices.rowCount(); ++row)
            names.append(choices.data(choices.index(row), TagChoicesModel::NameRole).toString());
        return names;
    }

    TagPickerViewModel &picker(bool inSheet)
    {
        return inSheet ? static_cast<TagPickerViewModel &>(sheet)
                       : static_cast<TagPickerViewModel &>(selection);
    }

    // The message the picker gave last: the selection view's last error, or the sheet's toast.
    QString lastMessage(bool inSheet) const
    {
        // An empty string means no message: no toast is showing, or the selection view has raised
        // no error yet.
        if (inSheet)
            return sheet.showingToast() ? sheet.toastMessage() : QString();
        return errors.isEmpty() ? QString() : errors.last();
    }

    void advanceToasts(int milliseconds)
    {
        // Timers the sheet has already destroyed read as null through their QPointer and are
        // skipped.
        for (const QPointer<ManualSingleShotTimer> &timer : timers) {
            if (timer)
                timer->advance(milliseconds);
        }
    }

    // Members are built in declaration order, so app exists before repository reads its container,
    // and tagService exists before the two views that take it.
    TestApp app;
    FailingTagRepository repository { container().tagRepository() };
    TagService tagService { repository, app.clock };
    // Declared before sheet because the sheet's timer factory appends here.
    std::vector<QPointer<ManualSingleShotTimer>> timers;
    TagSelectionViewModel selection { tagService };
    // The sheet receives a timer factory; each timer it asks for is tracked here only weakly and
    // handed over as a unique_ptr, so the sheet owns it.
    TagManagementViewModel sheet { tagService, [this] {
                                      auto timer = std::make_unique<ManualSingleShotTimer>();
                                      timers.emplace_back(timer.get());
                                      return timer;
                                  } };
    QStringList selected;
    // errors and errorTypes grow together, one entry each per raised error.
    QStringList errors;
    QList<int> errorTypes;
};

// Builds a tag without any store: mid(2) drops the two-character prefix, and any prefix other than
// "s:" gives a custom tag, e.g. "c:zoo" becomes custom "zoo". Both timestamps are left default.
Tag tagNamed(const QString &spec)
{
    // "s:name" is a system tag, "c:name" a custom one.
    return { QUuid::createUuid(), spec.mid(2), spec.startsWith(QLatin1String("s:")), {}, {} };
}

// Keeps the input order, unlike selectedNames, so order mistakes in the list rules show up.
QStringList namesOf(const QList<Tag> &tags)
{
    QStringList names;
    for (const Tag &tag : tags)
        names.append(tag.name);
    return names;
}
} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestTagPickers : public QObject
{
    Q_OBJECT

private slots:
    // The offered tags, over lists the store could not hold (two "uncategorized" tags, system tags out
    // of name order) as well as ordinary ones.
    void shownAndListedTags_data()
    {
        // tags are tagNamed specs; shown is what the selection view should offer, listed what the
        // sheet should list.
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("listed");
        // Both lists drop "uncategorized". Shown puts system tags before custom ones, while listed
        // keeps the input order.
        QTest::newRow("system tags only")
            << QStringList { "s:anniversaries", "s:birthdays", "s:uncategorized" }
            << QStringList { "anniversaries", "birthdays" } << QStringList { "anniversaries", "birthdays" };
        // Input zoo, birthdays, art: shown moves the system tag birthdays first, then zoo and art
        // as given; listed keeps zoo, birthdays, art.
        QTest::newRow("customs follow the system tags in the given order")
            << QStringList { "c:zoo", "s:birthdays", "c:art", "s:uncategorized" }
            << QStringList { "birthdays", "zoo", "art" } << QStringList { "zoo", "birthdays", "art" };
        QTest::newRow("uncategorized in any case, system or not")
            << QStringList { "c:UnCategorized", "s:UNCATEGORIZED", "c:work" } << QStringList { "work" }
            << QStringList { "work" };
        // Six system tags besides uncategorized: shown keeps alpha through echo and drops foxtrot,
        // then adds work; listed keeps all seven in input order.
        QTest::newRow("the first five system tags only, the sheet lists all")
            << QStringList { "s:alpha", "s:uncategorized", "s:bravo", "s:charlie", "c:work", "s:delta",
                   "s:echo", "s:foxtrot" }
            << QStringList { "alpha", "bravo", "charlie", "delta", "echo", "work" }
            << QStringList { "alpha", "bravo", "charlie", "work", "delta", "echo", "foxtrot" };
        // A custom "birthdays" is not promoted: listed keeps it first, and shown places it after
        // the system tag anniversaries.
        QTest::newRow("a custom tag named like a system kind is still custom")
            << QStringList { "c:birthdays", "s:anniversaries" }
            << QStringList { "anniversaries", "birthdays" } << QStringList { "birthdays", "anniversaries" };
    }
    // Compares names only, in order, so both membership and placement are checked.
    void shownAndListedTags()
    {
        QFETCH(QStringList, tags);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, listed);
        QList<Tag> values;
        for (const QString &spec : tags)
            values.append(tagNamed(spec));
        QCOMPARE(namesOf(TagPicking::shownTags(values)), shown);
        QCOMPARE(namesOf(TagPicking::listedTags(values)), listed);
    }

    // The same over the store: more than five system tags besides "uncategorized".
    void manySystemTagsInTheStore()
    {
        // With work plus the three default system tags, the four added here give six system tags
        // besides uncategorized.
        Pickers pickers({ "work" });
        for (const QString name : { "alpha", "bravo", "charlie", "delta" })
            pickers.store(name, true);
        // Appearing again is needed because store bypassed the service; the selection view then
        // offers five system tags in name order, dropping delta, while the sheet lists all.
        pickers.selection.appear();
        pickers.sheet.appear();
        QCOMPARE(Pickers::namesOf(*pickers.selection.choices()),
            (QStringList { "alpha", "anniversaries", "birthdays", "bravo", "charlie", "work" }));
        QCOMPARE(Pickers::namesOf(*pickers.sheet.choices()),
            (QStringList { "alpha", "anniversaries", "birthdays", "bravo", "charlie", "delta", "work" }));
    }

    void toggleRule_data()
    {
        QTest::addColumn<bool>("inSheet");
        QTest::addColumn<int>("maxTags");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("message");
        // Every row runs once per view, with the view's name in front of the row name so a failure
        // says which picker broke.
        for (const bool inSheet : { false, true }) {
            const char *view = inSheet ? "sheet: " : "selection view: ";
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QString::fromLatin1(view) + name));
            };
            row("select") << inSheet << 2 << QStringList {} << "work" << QStringList { "work" } << QString();
            row("deselect") << inSheet << 2 << QStringList { "work", "home" } << "home"
                            << QStringList { "work" } << QString();
            // Limit 2 with two selected: tapping trip leaves the selection as it was (sorted, so
            // home before work) and raises the limit message.
            row("a third tag is refused") << inSheet << 2 << QStringList { "work", "home" } << "trip"
                                          << QStringList { "home", "work" } << "Maximum 2 tags allowed";
            row("the limit is the caller's")
                << inSheet << 3 << QStringList { "work", "home", "trip" } << "birthdays"
                << QStringList { "home", "trip", "work" } << "Maximum 3 tags allowed";
            // Tapping a real tag replaces "uncategorized" instead of adding to it.
            row("selecting drops uncategorized") << inSheet << 2 << QStringList { "uncategorized" } << "work"
                                                 << QStringList { "work" } << QString();
            // "uncategorized" counts towards the limit although neither view shows it.
            row("uncategorized counts")
                << inSheet << 2 << QStringList { "uncategorized", "home" } << "work"
                << QStringList { "home", "uncategorized" } << "Maximum 2 tags allowed";
        }
    }
    void toggleRule()
    {
        QFETCH(bool, inSheet);
        QFETCH(int, maxTags);
        QFETCH(QStringList, before);
        QFETCH(QString, tapped);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        Pickers pickers({ "work", "home", "trip" });
        pickers.selection.setMaxTags(maxTags);
        pickers.sheet.setMaxTags(maxTags);
        pickers.selectNames(before);
        // The warning count is taken after setup, so only haptics caused by the toggle are
        // counted.
        const int warnings = pickers.haptics().notificationGenerator().feedbackCount();

        // The toggle reaches the shared selection only through the picker's edit signal and the
        // fixture's select.
        pickers.picker(inSheet).toggleTag(pickers.id(tapped));

        QCOMPARE(pickers.selectedNames(), after);
        QCOMPARE(pickers.lastMessage(inSheet), message);
        // The selection view hands the toast type on as an int alongside its message.
        if (!inSheet && !message.isEmpty())
            QCOMPARE(pickers.errorTypes.last(), int(ToastState::ToastType::Error));
        // A refused tap in the sheet shows an error toast and plays exactly one notification
        // haptic.
        if (inSheet && !message.isEmpty()) {
            QCOMPARE(pickers.sheet.toastType(), ToastState::ToastType::Error);
            QCOMPARE(pickers.haptics().notificationGenerator().feedbackCount(), warnings + 1);
        }
        // Each view reports only through its own channel.
        QVERIFY(inSheet ? pickers.errors.isEmpty() : !pickers.sheet.showingToast());
    }

    // With the selection at its limit, beginCreating leaves the field closed in both views; after
    // dropping to one tag the selection view opens it again.
    void fullSelectionDisablesCreation()
    {
        Pickers pickers({ "work", "home" });
        pickers.selectNames({ "work", "home" });
        for (TagPickerViewModel *picker : { static_cast<TagPickerViewModel *>(&pickers.selection),
                 static_cast<TagPickerViewModel *>(&pickers.sheet) }) {
            QVERIFY(picker->atLimit());
            picker->beginCreating();
            QVERIFY(!picker->isCreating());
        }
        pickers.selectNames({ "work" });
        QVERIFY(!pickers.selection.atLimit());
        pickers.selection.beginCreating();
        QVERIFY(pickers.selection.isCreating());
    }

    void createTag_data()
    {
        QTest::addColumn<bool>("inSheet");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("stored");
        for (const bool inSheet : { false, true }) {
            const char *view = inSheet ? "sheet: " : "selection view: ";
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QString::fromLatin1(view) + name));
            };
            // The typed name is trimmed and lowercased before storing: "  Travel\n" is stored and
            // selected as "travel".
            row("selected when there is room") << inSheet << QStringList { "home" } << "  Travel\n"
                                               << QStringList { "home", "travel" } << "travel";
            // With two selected the new tag is still created and listed but not added, since the
            // selection is full.
            row("created but not selected with two selected")
                << inSheet << QStringList { "home", "work" } << "Travel" << QStringList { "home", "work" }
                << "travel";
            row("uncategorized leaves the selection") << inSheet << QStringList { "uncategorized" }
                                                      << "Travel" << QStringList { "travel" } << "travel";
            // What the name check lets through, the store keeps.
            row("digits and blanks") << inSheet << QStringList {} << " Trip 2026 "
                                     << QStringList { "trip 2026" } << "trip 2026";
            row("accented letters") << inSheet << QStringList {} << "Café" << QStringList { "café" }
                                    << "café";
        }
    }
    void createTag()
    {
        QFETCH(bool, inSheet);
        QFETCH(QStringList, before);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        QFETCH(QString, stored);
        Pickers pickers({ "work", "home" });
        TagPickerViewModel &picker = pickers.picker(inSheet);
        // The tester checks every change signal the choices model emits for consistency and fails
        // through QtTest.
        QAbstractItemModelTester tester(
            picker.choices(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(picker.choices(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(picker.choices(), &QAbstractItemModel::modelReset);
        // The field opens while there is room; the selection may fill up while it is open.
        picker.beginCreating();
        // Selecting after the field opens lets the "two selected" row fill the selection while
        // creation is already under way.
        pickers.selectNames(before);
        picker.setNewTagName(typed);

        picker.submitNewTag();

        // Checked in both the store and the picker's own list.
        QVERIFY(pickers.storedNames().contains(stored));
        QVERIFY(Pickers::namesOf(*picker.choices()).contains(stored));
        // The new row comes in by itself; the rest of the list stays.
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(pickers.selectedNames(), after);
        QVERIFY(!picker.isCreating());
        // After a successful submit the field closes and its text is cleared.
        QCOMPARE(picker.newTagName(), QString());
        QCOMPARE(pickers.lastMessage(inSheet), QString());
    }

    // The typed name fails the check before the store is asked: the selection view closes the field
    // and hands the message on; the sheet keeps the field open and shows it.
    void invalidNames_data()
    {
        QTest::addColumn<bool>("inSheet");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        for (const bool inSheet : { false, true }) {
            const char *view = inSheet ? "sheet: " : "selection view: ";
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QString::fromLatin1(view) + name));
            };
            row("empty") << inSheet << ""
                         << "Tag name cannot be empty";
            row("blanks and line breaks") << inSheet << " \t\n "
                                          << "Tag name cannot be empty";
            // Twenty-one characters, one past the limit of twenty.
            row("too long") << inSheet << QString(21, QLatin1Char('a'))
                            << "Tag name cannot exceed 20 characters";
            row("punctuation") << inSheet << "to-do"
                               << "Tag name can only contain letters, numbers, and spaces";
            // Duplicates are found regardless of letter case, and system tags count too, as the
            // next row shows.
            row("duplicate in another case") << inSheet << "WORK"
                                             << "A tag with this name already exists";
            row("a system tag's name") << inSheet << "Birthdays"
                                       << "A tag with this name already exists";
        }
    }
    void invalidNames()
    {
        QFETCH(bool, inSheet);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Pickers pickers({ "work" });
        TagPickerViewModel &picker = pickers.picker(inSheet);
        const QStringList storedBefore = pickers.storedNames();
        picker.beginCreating();
        picker.setNewTagName(typed);

        picker.submitNewTag();

        QCOMPARE(pickers.lastMessage(inSheet), message);
        // isCreating must equal inSheet: true for the sheet, which keeps the field open, and false
        // for the selection view, which closes it.
        QCOMPARE(picker.isCreating(), inSheet);
        QCOMPARE(pickers.storedNames(), storedBefore);
        // A refused name must neither store anything nor touch the selection.
        QVERIFY(pickers.selected.isEmpty());
    }

    // The sheet's confirm button is off for a name of blanks only, though Return still checks it.
    void confirmNeedsMoreThanBlanks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("canConfirm");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        // The letter makes the trimmed name non-empty, so confirm is enabled.
        QTest::newRow("a letter between blanks") << " a " << true;
    }
    void confirmNeedsMoreThanBlanks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, canConfirm);
        Pickers pickers;
        pickers.sheet.setNewTagName(typed);
        QCOMPARE(pickers.sheet.canConfirm(), canConfirm);
    }

    // A store that fails: the message has the view's prefix and the typed name stays in the open field.
    void storeRefusals_data()
    {
        QTest::addColumn<bool>("inSheet");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QString>("message");
        for (const bool inSheet : { false, true }) {
            const char *view = inSheet ? "sheet: " : "selection view: ";
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QString::fromLatin1(view) + name));
            };
            row("failing save") << inSheet << "Travel" << true
                                << "Failed to create tag: Failed to save data: disk I/O error";
        }
    }
    void storeRefusals()
    {
        QFETCH(bool, inSheet);
        QFETCH(QString, typed);
        QFETCH(bool, storeFails);
        QFETCH(QString, message);
        Pickers pickers({ "work" });
        // Set after construction; store bypasses the wrapper anyway, so the custom tags are stored
        // regardless.
        pickers.repository.failCreate = storeFails;
        TagPickerViewModel &picker = pickers.picker(inSheet);
        const QStringList storedBefore = pickers.storedNames();
        picker.beginCreating();
        picker.setNewTagName(typed);

        picker.submitNewTag();

        QCOMPARE(pickers.lastMessage(inSheet), message);
        QVERIFY(picker.isCreating());
        // The field keeps the exact typed text, "Travel" and not its lowercased form, so the user
        // can retry.
        QCOMPARE(picker.newTagName(), typed);
        QCOMPARE(pickers.storedNames(), storedBefore);
    }

    void deleteAfterConfirmation()
    {
        Pickers pickers({ "work", "home" });
        pickers.selectNames({ "work", "home" });
        QAbstractItemModelTester tester(
            pickers.sheet.choices(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Spies on the sheet's list only; the deletion must arrive as a single row removal.
        QSignalSpy removed(pickers.sheet.choices(), &QAbstractItemModel::rowsRemoved);

        // A request only opens the confirmation, quoting the tag's name; nothing is deleted yet.
        pickers.sheet.requestDelete(pickers.id(QStringLiteral("work")));
        QVERIFY(pickers.sheet.showingDeleteConfirmation());
        QCOMPARE(pickers.sheet.deleteConfirmationMessage(),
            QStringLiteral("Are you sure you want to delete 'work'? This action cannot be undone."));

        // Cancelling closes the confirmation and leaves the store, the list and the selection
        // untouched.
        pickers.sheet.cancelDelete();
        QVERIFY(!pickers.sheet.showingDeleteConfirmation());
        QVERIFY(pickers.storedNames().contains(QStringLiteral("work")));
        QCOMPARE(pickers.selectedNames(), (QStringList { "home", "work" }));

        pickers.sheet.requestDelete(pickers.id(QStringLiteral("work")));
        // Confirming deletes from the store, removes the row from both lists and drops the tag
        // from the shared selection through the edit signal, without a toast.
        pickers.sheet.confirmDelete();
        QVERIFY(!pickers.sheet.showingDeleteConfirmation());
        QVERIFY(!pickers.storedNames().contains(QStringLiteral("work")));
        QVERIFY(!Pickers::namesOf(*pickers.sheet.choices()).contains(QStringLiteral("work")));
        QVERIFY(!Pickers::namesOf(*pickers.selection.choices()).contains(QStringLiteral("work")));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(pickers.selectedNames(), QStringList { "home" });
        QVERIFY(!pickers.sheet.showingToast());
    }

    void confirmingWithNothingToDeleteDoesNothing()
    {
        Pickers pickers({ "work" });
        const QStringList storedBefore = pickers.storedNames();
        // With no pending request, confirming changes nothing and shows no toast; the message then
        // quotes an empty name.
        pickers.sheet.confirmDelete();
        QCOMPARE(pickers.storedNames(), storedBefore);
        QVERIFY(!pickers.sheet.showingToast());
        QCOMPARE(pickers.sheet.deleteConfirmationMessage(),
            QStringLiteral("Are you sure you want to delete ''? This action cannot be undone."));
    }

    // A refused or failed delete leaves the tags and the selection and shows why.
    void deleteRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QString>("message");
        // A system tag is refused without the store failing; the failing-store row instead expects
        // the store's detail after the prefix.
        QTest::newRow("system tag") << "birthdays" << false
                                    << "Failed to delete tag: The operation couldn’t be completed.";
        QTest::newRow("failing store")
            << "work" << true << "Failed to delete tag: Failed to delete data: database is locked";
    }
    void deleteRefusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, storeFails);
        QFETCH(QString, message);
        Pickers pickers({ "work" });
        pickers.repository.failDelete = storeFails;
        // Selecting the tag first shows that a failed delete keeps it selected.
        pickers.selectNames({ name });
        const QStringList storedBefore = pickers.storedNames();

        pickers.sheet.requestDelete(pickers.id(name));
        pickers.sheet.confirmDelete();

        QCOMPARE(pickers.sheet.toastMessage(), message);
        QVERIFY(pickers.sheet.showingToast());
        QCOMPARE(pickers.storedNames(), storedBefore);
        QVERIFY(Pickers::namesOf(*pickers.sheet.choices()).contains(name));
        QCOMPARE(pickers.selectedNames(), QStringList { name });
    }

    // Each toast is hidden two seconds after it came; a second one within them replaces the text at
    // once and goes when the first one's time is up.
    void toastsHideTwoSecondsAfterTheFirst()
    {
        Pickers pickers({ "work", "home", "trip" });
        pickers.selectNames({ "work", "home" });
        // Work and home fill the default limit, so tapping trip is refused and shows the first
        // toast.
        pickers.sheet.toggleTag(pickers.id(QStringLiteral("trip")));
        QVERIFY(pickers.sheet.showingToast());
        pickers.advanceToasts(1500);
        // 1500 ms into the first toast, an invalid name raises a second one whose text replaces
        // the first at once.
        pickers.sheet.setNewTagName(QStringLiteral("x!"));
        pickers.sheet.submitNewTag();
        QCOMPARE(pickers.sheet.toastMessage(),
            QStringLiteral("Tag name can only contain letters, numbers, and spaces"));
        QVERIFY(pickers.sheet.showingToast());
        // 1999 ms since the first toast it still shows; the next millisecond reaches the first
        // toast's two-second mark and hides both.
        pickers.advanceToasts(499);
        QVERIFY(pickers.sheet.showingToast());
        pickers.advanceToasts(1);
        QVERIFY(!pickers.sheet.showingToast());
        // The dismiss button hides it before its time.
        pickers.sheet.submitNewTag();
        pickers.sheet.setShowingToast(false);
        QVERIFY(!pickers.sheet.showingToast());
    }

    void haptics_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void haptics()
    {
        QFETCH(bool, enabled);
        Pickers pickers({ "work" });
        pickers.haptics().setEnabled(enabled);
        FeedbackGenerator &light = pickers.haptics().lightImpactGenerator();
        FeedbackGenerator &notification = pickers.haptics().notificationGenerator();
        const int lightBefore = light.feedbackCount();
        const int warningsBefore = notification.feedbackCount();

        // Six calls follow, and together they must give six light impacts when haptics are on and
        // none when off.
        pickers.selection.openManagement(); // "View All"
        pickers.selection.beginCreating(); // "Add Tag"
        pickers.selection.toggleTag(pickers.id(QStringLiteral("work"))); // a chip, past its own haptic
        pickers.sheet.beginCreating(); // the plus button
        pickers.sheet.tapRow(pickers.id(QStringLiteral("work")));
        pickers.sheet.dismiss();
        QCOMPARE(light.feedbackCount() - lightBefore, enabled ? 6 : 0);

        // The sheet's field is still empty, so submitting raises a toast and one warning
        // notification.
        pickers.sheet.submitNewTag(); // an empty name: a toast
        QCOMPARE(notification.feedbackCount() - warningsBefore, enabled ? 1 : 0);
        if (enabled)
            QCOMPARE(notification.lastFeedback(), FeedbackGenerator::Feedback::notificationWarning);
        // Dismissing the sheet does not clear the selection view's flag set by openManagement.
        QVERIFY(pickers.selection.showingTagManagement());
    }

    // Tags changed behind the service's back show once a view appears.
    void appearingReloads()
    {
        Pickers pickers({ "work" });
        // Stored behind the service, so neither list has it yet.
        pickers.store(QStringLiteral("garden"));
        QVERIFY(!Pickers::namesOf(*pickers.selection.choices()).contains(QStringLiteral("garden")));
        // The sheet's appear reloads the shared service, so the selection view's list updates too
        // without appearing itself.
        pickers.sheet.appear();
        QVERIFY(Pickers::namesOf(*pickers.selection.choices()).contains(QStringLiteral("garden")));
        QVERIFY(Pickers::namesOf(*pickers.sheet.choices()).contains(QStringLiteral("garden")));
    }

    // Rows follow the selection without being rebuilt, whatever letter case the caller's ids are in.
    void choicesFollowTheSelection()
    {
        Pickers pickers({ "work", "home" });
        TagChoicesModel &choices = *pickers.sheet.choices();
        QAbstractItemModelTester tester(&choices, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&choices, &QAbstractItemModel::dataChanged);
        // A lowercased id still marks the row, with a single dataChanged and no reset.
        pickers.select({ pickers.id(QStringLiteral("work")).toLower() });
        QCOMPARE(changed.size(), 1);
        QStringList selectedRows;
        for (int row = 0; row < choices.rowCount(); ++row) {
            if (choices.data(choices.index(row), TagChoicesModel::IsSelectedRole).toBool())
                selectedRows.append(choices.data(choices.index(row), TagChoicesModel::NameRole).toString());
        }
        QCOMPARE(selectedRows, QStringList { "work" });
        // Tapping the selected tag in the sheet deselects it, leaving the shared selection empty.
        pickers.sheet.toggleTag(pickers.id(QStringLiteral("work")));
        QVERIFY(pickers.selected.isEmpty());
    }
};

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestTagPickers)
#include "tst_tagpickers.moc"
