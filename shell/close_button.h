#pragma once
// The picture button that closes the borderless window: it shows one of three pictures and
// reports the mouse entering, pressing, leaving and clicking it.
#include <QLabel>

namespace ivel {

class TCloseImage : public QLabel {
    Q_OBJECT
public:
    explicit TCloseImage(QWidget* parent = nullptr);

signals:
    void MouseEnter();
    void MouseDown();
    void MouseLeave();
    void Click();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ivel
