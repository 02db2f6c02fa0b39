#pragma once
// Secrets in the desktop's keyring through QtKeychain, under one service name.
// Never falls back to a plain-text file. Each call waits for the keyring (its
// replies come through the event loop) for at most the time-out; user input is
// held back meanwhile. After the keyring was found missing once, later calls
// answer Unavailable at once.
#include "engines/secrets/Secrets.h"

namespace orvane {

class KeyringSecrets : public Secrets {
public:
    explicit KeyringSecrets(QString service = QStringLiteral("Orvane"), int timeoutMs = 5000);

    Lookup read(const QString &key) override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;

    // Why the last call failed ("" after a success).
    QString lastError() const { return m_lastError; }

private:
    QString m_service;
    int m_timeoutMs;
    bool m_missing = false;
    QString m_lastError;
};

} // namespace orvane
