/*
 * Keeps the text in a single label that stretches across the bar, so SimpleText reads back what
 * SetSimpleText last stored there.
 */
#include "shell/status_bar.h"

#include <QLabel>

namespace ivel {

TSimpleStatusBar::TSimpleStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    simplePanel_ = new QLabel(this);
    simplePanel_->setObjectName(QStringLiteral("SimplePanel"));
    addWidget(simplePanel_, 1);
}

QString TSimpleStatusBar::SimpleText() const { return simplePanel_->text(); }

void TSimpleStatusBar::SetSimpleText(const QString& text) { simplePanel_->setText(text); }

}  // namespace ivel
