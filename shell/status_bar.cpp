#include "shell/status_bar.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace ivel {

namespace {

// The panel: its text cut with "…" where the bar is too narrow, whole in its tooltip.
class TElidedPanel : public QLabel {
public:
    explicit TElidedPanel(QWidget* parent) : QLabel(parent) {
        setMinimumWidth(1);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = contentsRect();
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

}  // namespace

TSimpleStatusBar::TSimpleStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    simplePanel_ = new TElidedPanel(this);
    simplePanel_->setObjectName(QStringLiteral("SimplePanel"));
    addWidget(simplePanel_, 1);
}

QString TSimpleStatusBar::SimpleText() const { return simplePanel_->text(); }

void TSimpleStatusBar::SetSimpleText(const QString& text) {
    simplePanel_->setText(text);
    simplePanel_->setToolTip(text);
    if (!usualTextSet_) {
        usualText_ = text;
        usualTextSet_ = true;
        return;
    }
    if (text.isEmpty() || text == usualText_) return;
    messages_.push_back({clock_(), text});
    if (messages_.size() > kKeptMessages) messages_.pop_front();
    if (recentWindow_ && recentWindow_->isVisible()) ShowRecentMessages();
}

void TSimpleStatusBar::ForgetOldMessages() const {
    const QDateTime oldest = clock_().addSecs(-kKeptSeconds);
    while (!messages_.empty() && messages_.front().time < oldest) messages_.pop_front();
}

QStringList TSimpleStatusBar::RecentMessages() const {
    ForgetOldMessages();
    QStringList lines;
    for (const TMessage& message : messages_)
        lines.append(message.time.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + message.text);
    return lines;
}

void TSimpleStatusBar::ShowRecentMessages() {
    if (!recentWindow_) {
        recentWindow_ = new QDialog(window());
        recentWindow_->setObjectName(QStringLiteral("dlgRecentMessages"));
        recentWindow_->setWindowTitle(tr("Recent messages"));
        recentWindow_->resize(560, 240);
        recentText_ = new QPlainTextEdit(recentWindow_);
        recentText_->setObjectName(QStringLiteral("edRecentMessages"));
        recentText_->setReadOnly(true);
        recentText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        auto* layout = new QVBoxLayout(recentWindow_);
        layout->addWidget(recentText_);
    }
    const QStringList lines = RecentMessages();
    recentText_->setPlainText(lines.isEmpty() ? tr("No messages in the last %1 minutes.").arg(kKeptSeconds / 60)
                                              : lines.join(QLatin1Char('\n')));
    recentWindow_->show();
    recentWindow_->raise();
}

void TSimpleStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) ShowRecentMessages();
    QStatusBar::mouseReleaseEvent(event);
}

}  // namespace ivel
