#pragma once
// Where the time of a start goes: with ORVANE_STARTUP_TRACE set, each mark
// prints the milliseconds since the process started and since the last mark
// to the error output. Without it a mark costs one test of a flag.
namespace orvane {

void StartupMark(const char *what);

} // namespace orvane
