/*
 * Fences event delivery with a catch-all, because an exception must not unwind through Qt's event
 * loop; an event whose handler throws is answered as not handled.
 */
#include "shell/application.h"

#include <exception>

#include "common/error_report.h"
#include "shell/stop_signals.h"

namespace ivel {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) { QuitOnStopSignals(*this); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace ivel
