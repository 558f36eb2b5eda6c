#pragma once
// The program's default error report: a message box naming the error. Tests replace the
// reporter so that nothing blocks.
#include <QString>
#include <functional>

namespace ivel {

using TErrorReporter = std::function<void(const QString& message)>;

void ReportError(const QString& message);

// Replaces the reporter; an empty function restores the message box.
void SetErrorReporter(TErrorReporter reporter);

}  // namespace ivel
