#pragma once
// A status bar with one simple panel whose text the host sets. Menu hints never replace it.
#include <QStatusBar>

class QLabel;

namespace ivel {

class TSimpleStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TSimpleStatusBar(QWidget* parent = nullptr);
    QString SimpleText() const;
    void SetSimpleText(const QString& text);

private:
    QLabel* simplePanel_ = nullptr;
};

}  // namespace ivel
