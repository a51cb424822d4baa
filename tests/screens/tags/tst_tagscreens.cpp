#include "dependencycontainer.h"
#include "event.h"
#include "quicktestsetup.h"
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

class Setup : public AppQuickTestSetup<Run>
{
    void registerTypes() override
    {
        provide<TagFixtures>(
            "Dayspark.TagFixtures", "TagFixtures", [this] { return new TagFixtures(newest().app); });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_tagscreens, Setup)
#include "tst_tagscreens.moc"
