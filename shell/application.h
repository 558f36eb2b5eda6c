#pragma once
// The application object: an error that escapes an event handler ends that handler and is
// reported by the default error report; the program goes on. A stop signal ends it as closing
// the window does (shell/stop_signals.h).
#include <QApplication>

namespace ivel {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ivel
