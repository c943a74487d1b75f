#pragma once

#include "server/Clock.h"

namespace nettest {

// A clock for a server the test runs inside the game's process: it starts at the wall clock
// and then moves with the frames the director runs, so a game stepped faster than real time
// is judged by the time it lived through, as the desktop program's own server is. Schedule it
// after the director is set up; it stops with the director.
server::Clock::Source followGameTime();

}  // namespace nettest
