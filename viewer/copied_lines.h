#pragma once
// What the copy commands put on the clipboard: tag lines as the window shows them,
// "Label = Value", one a line.
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace ivel {

inline QString ShownTagLine(const QString& label, const QString& value) {
    return label + QStringLiteral(" = ") + value;
}

// Nothing to copy leaves the clipboard as it was.
inline void CopyLines(const QStringList& lines) {
    if (lines.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace ivel
