/*
 * Loads tags from the injected repository into one long-lived TagListModel, and reports progress
 * and failures as QML properties. loadTags sets the loading flag, clears the previous error,
 * fetches, and replaces the model's rows only when the list differs. createTag stores a new tag
 * and then reloads. The exception pointer and its description are always set together through
 * setError.
 */
#include "tagservice.h"

#include "clock.h"
#include "errors.h"
#include "qmlinstance.h"
#include "tagrepositoryprotocol.h"

TagService::TagService(TagRepositoryProtocol &tagRepository, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_tagRepository(tagRepository)
    , m_clock(clock)
    , m_tagModel(new TagListModel(this))
{
}

TagService *TagService::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    // Returns the instance main() stored through QmlInstance rather than building a new one.
    return QmlInstance<TagService>::create(qmlEngine, jsEngine);
}

void TagService::loadTags()
{
    setLoading(true);
    // Clearing first means that a running or successful load shows no stale error.
    setError(nullptr, {});
    try {
        const QList<Tag> loaded = m_tagRepository.fetchTags();
        // Skips the model update and tagsChanged when a reload returns the same tags.
        if (loaded != m_tagModel->tags()) {
            m_tagModel->setTags(loaded);
            emit tagsChanged();
        }
    } catch (const AppError &error) {
        // The exception is kept as thrown for error(), together with its text for the screens; the
        // model keeps its previous tags.
        setError(std::current_exception(), error.localizedDescription());
    } catch (const std::exception &error) {
        // Nothing but AppErrors is expected here; whatever else a repository throws must still not
        // leave a QML call.
        setError(std::current_exception(), QString::fromUtf8(error.what()));
    }
    // Reached both after success and after a caught failure.
    setLoading(false);
}

Tag TagService::createTag(const QString &name, bool isSystemTag)
{
    const QDateTime now = m_clock.now();
    // Both dates come from a single clock reading, so they are equal.
    const Tag tag { QUuid::createUuid(), name, isSystemTag, now, now };
    // If this throws, loadTags is not reached and the exception goes on to the caller.
    const Tag stored = m_tagRepository.createTag(tag);
    loadTags();
    return stored;
}

void TagService::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void TagService::setError(std::exception_ptr error, const QString &description)
{
    // Clearing when there is no error emits nothing. Any other call replaces both fields and emits
    // errorChanged, including a call that clears an existing error.
    if (!m_error && !error)
        return;
    m_error = std::move(error);
    m_errorDescription = description;
    emit errorChanged();
}
