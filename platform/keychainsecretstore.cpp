/*
 * Wraps QtKeychain password jobs for one service name behind the SecretStore callbacks. Each read,
 * write or remove creates a job, and runJob turns its finish into a SecretResult. On a successful
 * read it fills in the password, then calls back once unless the context object is gone. remove
 * treats an absent entry as success.
 */
#include "keychainsecretstore.h"

#include <QPointer>
#include <qt6keychain/keychain.h>

namespace {
SecretResult resultOf(const QKeychain::Job &job)
{
    SecretResult result;
    // Job errors map onto three failures: NotImplemented reads as noKeyring, and anything unlisted
    // reads as failed. The error text is kept in detail for every outcome except success.
    switch (job.error()) {
    case QKeychain::NoError:
        return result;
    case QKeychain::EntryNotFound:
        result.failure = SecretResult::Failure::notFound;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        result.failure = SecretResult::Failure::noKeyring;
        break;
    default:
        result.failure = SecretResult::Failure::failed;
        break;
    }
    result.detail = job.errorString();
    return result;
}

// Runs the job and answers once, unless `context` went away meanwhile.
void runJob(QKeychain::Job *job, const QObject *context, SecretStore::Done done,
    std::function<void(const QKeychain::Job &, SecretResult &)> fill = {})
{
    // The job deletes itself after finishing, so no caller holds or frees it.
    job->setAutoDelete(true);
    // A password in a plain file is a password in the clear.
    job->setInsecureFallback(false);
    // A guarded pointer is captured instead of the raw context: it reads null once the context is
    // destroyed, so the callback is dropped.
    QPointer<const QObject> receiver(context);
    QObject::connect(job, &QKeychain::Job::finished, job,
        [receiver, done = std::move(done), fill = std::move(fill)](QKeychain::Job *finished) {
            if (!receiver)
                return;
            SecretResult result = resultOf(*finished);
            if (result.ok() && fill)
                fill(*finished, result);
            done(result);
        });
    job->start();
}
} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : m_service(std::move(service))
{
}

void KeychainSecretStore::read(const QString &key, const QObject *context, Done done)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    runJob(job, context, std::move(done), [](const QKeychain::Job &finished, SecretResult &result) {
        result.password = static_cast<const QKeychain::ReadPasswordJob &>(finished).textData();
    });
}

void KeychainSecretStore::write(
    const QString &key, const QString &password, const QObject *context, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(password);
    runJob(job, context, std::move(done));
}

void KeychainSecretStore::remove(const QString &key, const QObject *context, Done done)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    runJob(job, context, [done = std::move(done)](const SecretResult &result) {
        // Deleting an entry that is not there leaves the store as asked, so notFound becomes an
        // empty, successful result.
        if (result.failure == SecretResult::Failure::notFound)
            done(SecretResult {});
        else
            done(result);
    });
}
