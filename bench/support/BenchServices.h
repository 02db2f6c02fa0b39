// The services of a benchmark that drives the program's windows: the real
// clock, random source and keyring, but dialogs that never wait on a person
// (a question is answered No, a dialog is cancelled, a message is printed),
// so a benchmark always ends on its own.
#pragma once

#include "core/Services.h"

namespace orvane::bench {

Services benchServices();

} // namespace orvane::bench
