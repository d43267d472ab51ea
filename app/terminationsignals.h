#pragma once

namespace orvinel
{

// Ends the application's event loops with status 0 when the process receives SIGTERM, SIGINT or
// SIGHUP (a logout, `kill`, Ctrl+C in a terminal), so that the program leaves through the normal
// return of main() instead of dying inside a signal. The handler only writes one byte into a
// pipe; the quit happens in the event loop, which reads that pipe. Call once, after the
// application object exists.
void quitOnTerminationSignals();

} // namespace orvinel
