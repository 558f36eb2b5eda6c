#pragma once
// A label of the file facts. The facts column is narrow and dates and times take the width
// the user's locale gives them: a text too long for the label ends in "…", and the whole
// text is the label's tooltip.
#include <QLabel>

namespace ivel {

class TFactLabel : public QLabel {
    Q_OBJECT
public:
    explicit TFactLabel(QWidget* parent = nullptr);

    // The text as the label draws it at its present width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ivel
