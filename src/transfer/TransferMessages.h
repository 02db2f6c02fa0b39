#pragma once
// The sentences the user reads about transfers between computers, written
// from the engine's outcomes, and how each is shown.
#include "engines/lan/TransferOutcome.h"

#include <QString>

namespace orvane::transfer {

// The sentence for an outcome (empty for Done).
QString TransferMessage(const orvane::lan::Outcome &outcome);

// Whether a failed pairing is worth a box on the screen rather than a line in
// the status bar: only one this user asked for, with a computer whose
// certificate is not the one trusted before. Computers that connect unasked
// never put a box on the screen.
bool PairingFailureNeedsBox(const orvane::lan::Outcome &outcome, bool ownRequest);

} // namespace orvane::transfer
