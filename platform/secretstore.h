#pragma once

#include <QString>

#include <functional>

class QObject;

// What a secret store answered: the password read, or why there is none.
struct SecretResult
{
    enum class Failure {
        none,
        // No keyring on this desktop (no secret service, no KWallet): nothing can be kept across runs.
        noKeyring,
        // The keyring has nothing under that key.
        notFound,
        // The keyring refused or broke; `detail` says how.
        failed,
    };

    Failure failure = Failure::none;
    // The password read; empty for writes and removals.
    QString password;
    QString detail;

    bool ok() const { return failure == Failure::none; }
};

// Passwords in the desktop's keyring, one for each account key. Asynchronous: a keyring may ask the
// user to unlock it first. Every call answers once through `done`, never before it returns and not at
// all once `context` is gone.
class SecretStore
{
public:
    using Done = std::function<void(const SecretResult &)>;

    virtual ~SecretStore() = default;

    virtual void read(const QString &key, const QObject *context, Done done) = 0;
    virtual void write(const QString &key, const QString &password, const QObject *context, Done done) = 0;
    // Removing what is not there is no failure.
    virtual void remove(const QString &key, const QObject *context, Done done) = 0;
};
