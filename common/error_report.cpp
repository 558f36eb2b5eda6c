/*
 * Passes an error message to one process-wide reporter, or to a modal message box while that
 * reporter is empty.
 */
#include "common/error_report.h"

#include <QApplication>
#include <QMessageBox>

namespace ivel {

namespace {

// Built on the first call, so it exists whenever a caller needs it.
TErrorReporter& Reporter() {
    static TErrorReporter reporter;
    return reporter;
}

void ShowErrorBox(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
}

}  // namespace

void ReportError(const QString& message) {
    if (Reporter())
        Reporter()(message);
    else
        ShowErrorBox(message);
}

void SetErrorReporter(TErrorReporter reporter) { Reporter() = std::move(reporter); }

}  // namespace ivel
