#pragma once
// A status bar with one simple panel whose text the host sets. Menu hints never replace it. A
// text too long for the bar ends in "…" and is whole in the panel's tooltip; a click on the bar
// shows the messages of the last minutes again.
#include <QDateTime>
#include <QStatusBar>
#include <QStringList>
#include <deque>
#include <functional>

class QDialog;
class QLabel;
class QPlainTextEdit;

namespace ivel {

class TSimpleStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // How long a message is kept for reading again, and how many at most.
    static constexpr int kKeptSeconds = 10 * 60;
    static constexpr size_t kKeptMessages = 100;

    explicit TSimpleStatusBar(QWidget* parent = nullptr);
    QString SimpleText() const;
    // The first text set is the host's usual one, which is not kept as a message.
    void SetSimpleText(const QString& text);

    // The messages of the last minutes, oldest first, each after its time ("14:02:31  …").
    QStringList RecentMessages() const;
    // Shows them in a window of their own.
    void ShowRecentMessages();

    // Where the times come from; tests set their own.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct TMessage {
        QDateTime time;
        QString text;
    };
    void ForgetOldMessages() const;

    QLabel* simplePanel_ = nullptr;
    QString usualText_;
    bool usualTextSet_ = false;
    mutable std::deque<TMessage> messages_;
    std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTime(); };
    QDialog* recentWindow_ = nullptr;
    QPlainTextEdit* recentText_ = nullptr;
};

}  // namespace ivel
