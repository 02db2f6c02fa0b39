#pragma once
// Secrets kept outside the program's own files: the desktop's keyring (the
// Secret Service on Linux, the credential store on Windows). The program asks
// for a secret by key; a keyring that is not running answers Unavailable, and
// the caller keeps the secret its own way instead. No widgets.
#include <QString>

namespace orvane {

class Secrets {
public:
    enum class Outcome { Found, NotFound, Unavailable };
    struct Lookup {
        Outcome outcome = Outcome::Unavailable;
        QString value; // the secret when found
    };

    virtual ~Secrets() = default;
    virtual Lookup read(const QString &key) = 0;
    // True when the keyring holds the secret now.
    virtual bool write(const QString &key, const QString &value) = 0;
    // True when the key is gone (also when it was never there).
    virtual bool remove(const QString &key) = 0;
};

} // namespace orvane
