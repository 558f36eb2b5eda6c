#pragma once
// The picture alone on a black screen, as large as the screen allows, until it is clicked;
// and the picture box that both it and the file list frame show pictures in.
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace ivel {

// A picture centred in the box; a larger one is scaled down to fit with its aspect ratio
// kept, a smaller one is shown at its own size, never enlarged. Reports clicks.
class TPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit TPictureBox(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    void Clear() { SetPicture(QImage()); }
    bool IsEmpty() const { return picture_.isNull(); }

    // A short text in place of a picture (why there is none), centred; cleared with the picture.
    const QString& Text() const { return text_; }
    void SetText(const QString& text);

    // Where the picture is drawn inside the box.
    QRect PictureRect() const;

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QString text_;
    QPixmap scaled_;  // the picture at its drawn size, made again when box or picture change
};

class TfrmPicView : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPicView(QWidget* parent = nullptr);
    ~TfrmPicView() override;

    TPictureBox* imMain = nullptr;

    void imMainClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();

    bool taskbarHidden_ = false;
};

}  // namespace ivel
