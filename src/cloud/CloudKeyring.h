#pragma once
// The keyring the cloud services keep their tokens in: the program's keyring
// service (services().secrets, as for the mail passwords), asked on the GUI
// thread whatever thread the token is read or written on. The clients store
// tokens from their worker threads (a sign-in finished, a token refreshed),
// and the keyring's calls wait for its answers through the GUI thread's
// event loop. A keyring that does not answer in time counts as not running:
// the tokens then stay in their file.
#include "engines/secrets/Secrets.h"

#include <memory>

namespace orvane::cloud {

std::shared_ptr<Secrets> CloudKeyring();

} // namespace orvane::cloud
