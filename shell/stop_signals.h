#pragma once
// A request to stop from outside (SIGTERM when the session ends, SIGINT from a terminal,
// SIGHUP when the terminal goes) ends the event loop as closing the window does, so the
// forms are taken down and the settings written. The handler only writes a byte to a pipe; the
// event loop reads it.
class QCoreApplication;

namespace ivel {

void QuitOnStopSignals(QCoreApplication& application);

}  // namespace ivel
