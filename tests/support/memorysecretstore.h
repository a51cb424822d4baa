/*
 * Tests read `passwords` to see what was stored and `reads`/`writes` to count calls. Each
 * operation touches the hash only while `available` is set, and every callback waits for the next
 * event-loop pass.
 */
#pragma once

#include "secretstore.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

// A keyring in memory, answering from the event loop as a real one does; without `available` it
// behaves as a desktop that has none.
class MemorySecretStore final : public SecretStore
{
public:
    bool available = true;
    QHash<QString, QString> passwords;
    // Counted even while unavailable; removals are not counted.
    int reads = 0;
    int writes = 0;

    void read(const QString &key, const QObject *context, Done done) override
    {
        ++reads;
        // Starts as the no-keyring failure when unavailable, so that case skips the lookup.
        SecretResult result = unavailable();
        if (available) {
            if (const auto found = passwords.constFind(key); found != passwords.cend())
                result.password = *found;
            else
                result.failure = SecretResult::Failure::notFound;
        }
        answer(context, std::move(done), result);
    }

    void write(const QString &key, const QString &password, const QObject *context, Done done) override
    {
        ++writes;
        if (available)
            passwords.insert(key, password);
        // Answers with no password and, while unavailable, the no-keyring failure.
        answer(context, std::move(done), unavailable());
    }

    void remove(const QString &key, const QObject *context, Done done) override
    {
        if (available)
            passwords.remove(key);
        answer(context, std::move(done), unavailable());
    }

private:
    SecretResult unavailable() const
    {
        SecretResult result;
        if (!available)
            result.failure = SecretResult::Failure::noKeyring;
        return result;
    }

    static void answer(const QObject *context, Done done, const SecretResult &result)
    {
        // The guard drops the answer when the context is destroyed before the timer fires; a null
        // context is never answered.
        QPointer<const QObject> receiver(context);
        QTimer::singleShot(0, [receiver, done = std::move(done), result] {
            if (receiver)
                done(result);
        });
    }
};
