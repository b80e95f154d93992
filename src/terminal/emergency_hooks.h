// Functions run first on every fatal way out of the program (a signal, a
// crash, the end of the terminal's input), before the terminal is given
// back: an unfinished recording is written out this way. Process-wide and
// async-signal-safe, as the signal handlers that run them are.
#pragma once

namespace curvana {

// Adds a hook; it must be async-signal-safe. At most 8; returns false when
// full.
bool AddEmergencyHook(void (*hook)());
// Takes a hook out again (its owner is going away).
void RemoveEmergencyHook(void (*hook)());
// Runs every hook in place.
void RunEmergencyHooks();

}  // namespace curvana
