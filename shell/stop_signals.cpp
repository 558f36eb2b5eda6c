/*
 * Turns stop signals into an ordinary quit. A signal handler may call only a few functions, write
 * among them, so the quit itself is left to a notifier in the event loop.
 */
#include "shell/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace ivel {

namespace {

int stopPipe[2] = {-1, -1};

void OnStopSignal(int) {
    const char byte = 1;
    // Nothing can be done here when the pipe is full: a stop is already waiting in it.
    [[maybe_unused]] const ssize_t written = ::write(stopPipe[1], &byte, 1);
}

}  // namespace

void QuitOnStopSignals(QCoreApplication& application) {
    // A second call finds the pipe open and does nothing. If the pipe cannot be made, the signals
    // keep their former handling.
    if (stopPipe[0] >= 0 || ::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(stopPipe[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
        char bytes[16];
        // Empties the pipe, or the notifier would fire again; being non-blocking, the read fails
        // once nothing is left.
        while (::read(stopPipe[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace ivel
