// SIGTERM and SIGINT end the player cleanly, in a window and headless: the frame loops stop at
// the next frame, the settings store is flushed, and the program exits with 128 + the signal's
// number. A second signal while that happens ends the program at once.
#pragma once

namespace player {

// Catches both (unblocking them, should they be blocked); the player program does so before
// anything else runs.
void catchStopSignals();
// The signal that asked the player to stop, 0 while none has.
int stopSignal();
// For a fresh run in the same process.
void forgetStopSignal();
// The status a finished run exits with: after a stop signal, the store is flushed (when the run
// opened one) and the status says which signal it was; otherwise the run's own status.
int statusAfterRun(int status);

}  // namespace player
