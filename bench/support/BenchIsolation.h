// Keeps a benchmark to itself: no other copy of the program on the machine
// can find it, pair with it or put a question on its screen, and nothing it
// runs waits on a person.
#pragma once

namespace orvane::bench {

// Transfers between computers stay on loopback and discover other copies only
// on a block of ports of this process's own (not the program's default block,
// nor the tests' blocks), so a copy of the program a person or a test runs
// meanwhile never finds the benchmark. Sets ORVANE_LAN_SCOPE and
// ORVANE_LAN_PORT_BASE for this process and the processes it starts; returns
// the port base.
int isolateFromOtherCopies();

} // namespace orvane::bench
