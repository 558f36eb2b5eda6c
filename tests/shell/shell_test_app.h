#pragma once
// One QApplication for every widget test; offscreen unless the caller chose a platform.
#include <QApplication>
#include <QString>
#include <ostream>

// Texts in failure messages as texts, not as arrays of characters.
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text << '"'; }

namespace ivel {

inline QApplication& EnsureTestApplication() {
    static int argc = 1;
    static char name[] = "ivel_shell_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace ivel
