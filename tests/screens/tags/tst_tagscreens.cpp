#include "applook.h"
#include "dependencycontainer.h"
#include "event.h"
#include "screentestapp.h"
#include "tagrepositoryprotocol.h"
#include "tagservice.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest>

#include <memory>
#include <vector>

using Run = ScreenTestApp;

// What a tag screen test needs of the store behind its engine: the system tags from the start, custom
// tags on demand, and ids by name.
class TagFixtures : public QObject
{
    Q_OBJECT
public:
    explicit TagFixtures(TestApp &app)
        : m_app(app)
    {
        container().tagRepository().setupDefaultTags();
        container().tagService().loadTags();
    }

    // Back to the system tags alone, for the next test function of the same engine.
    Q_INVOKABLE void reset()
    {
        for (const Tag &tag : container().tagRepository().fetchTags()) {
            if (!tag.isSystemTag)
                container().tagRepository().deleteTag(tag);
        }
        container().tagService().loadTags();
    }

    // Stores a tag behind the tag service's back (unless there is one of that name) and reloads it.
    Q_INVOKABLE QString storeTag(const QString &name, bool isSystemTag = false)
    {
        if (const QString existing = tagId(name); !existing.isEmpty())
            return existing;
        const Tag tag { QUuid::createUuid(), name, isSystemTag, m_app.clock.now(), m_app.clock.now() };
        const Tag stored = container().tagRepository().createTag(tag);
        container().tagService().loadTags();
        return uuidString(stored.id);
    }

    Q_INVOKABLE QString tagId(const QString &name) const
    {
        for (const Tag &tag : container().tagService().tags()) {
            if (tag.name == name)
                return uuidString(tag.id);
        }
        return {};
    }

    Q_INVOKABLE QStringList storedNames() const
    {
        QStringList names;
        for (const Tag &tag : container().tagRepository().fetchTags())
            names.append(tag.name);
        return names;
    }

    // Writes the whole window `item` is in, popups and all, to renders/tags-<name>.png.
    Q_INVOKABLE bool renderWindow(QQuickItem *item, const QString &name) const
    {
        if (!item || !item->window())
            return false;
        QDir().mkpath(QStringLiteral(TAG_RENDER_DIR));
        return item->window()->grabWindow().save(QStringLiteral(TAG_RENDER_DIR "/tags-%1.png").arg(name));
    }

private:
    DependencyContainer &container() const { return m_app.services.dependencyContainer(); }
    TestApp &m_app;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        AppLook::apply();
        // An engine asks for its fixtures after its own app was built: they belong to the newest.
        qmlRegisterSingletonType<TagFixtures>("Dayspark.TagFixtures", 1, 0, "TagFixtures",
            [this](QQmlEngine *, QJSEngine *) -> QObject * { return new TagFixtures(m_runs.back()->app); });
    }

    // Each engine gets its own app; all are kept to the end, as an engine may outlive the next one's
    // creation.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_runs.push_back(std::make_unique<Run>());
    }

private:
    std::vector<std::unique_ptr<Run>> m_runs;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_tagscreens, Setup)
#include "tst_tagscreens.moc"
