#pragma once
// What the deliverables set up before anything else: standard descriptors that are open,
// no death by a closed pipe, and the end signals (SIGINT, SIGTERM).

namespace plat::sdl {

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null, so that no file the
// game opens later takes its number and receives what is written to standard error.
void OpenClosedStandardDescriptors();

// Ignores SIGPIPE (the game's messages on standard error are best-effort) and takes SIGINT and
// SIGTERM, unless they were set to be ignored when the program started. Until the main loop
// looks at its first events, such a signal ends the program at once with status 0, removing the
// lock's files: under the start's error boxes no event is looked at. From then on it asks the
// window to close, as its close button does.
void InstallSignalHandlers();

// Called where the main loop looks at its events: the first call hands the end signals over to
// the window. True when such a signal came since the last call.
bool TakeEndSignal();

}  // namespace plat::sdl
