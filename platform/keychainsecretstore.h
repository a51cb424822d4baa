#pragma once

#include "secretstore.h"

// The desktop's keyring through QtKeychain (the secret service or KWallet). Never falls back to a
// file: without a keyring every call fails with `noKeyring`.
class KeychainSecretStore final : public SecretStore
{
public:
    // `service` names the entries' owner in the keyring.
    explicit KeychainSecretStore(QString service);

    void read(const QString &key, const QObject *context, Done done) override;
    void write(const QString &key, const QString &password, const QObject *context, Done done) override;
    void remove(const QString &key, const QObject *context, Done done) override;

private:
    QString m_service;
};
