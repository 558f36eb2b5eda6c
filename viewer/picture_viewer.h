#pragma once
// The picture alone on a black screen, as large as the screen allows, until it is clicked;
// and the picture box that both it and the file list frame show pictures in.
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace ivel {

// A picture centred in the box; a larger one is scaled down to fit with its aspect ratio
// kept, a smaller one is shown at its own size, never enlarged. In place of a picture it can
// show a short text (why there is none), centred and wrapped. Reports clicks.
class TPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit TPictureBox(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    const QString& Text() const { return text_; }
    // Replaces the picture.
    void SetText(const QString& text);
    void Clear() { SetPicture(QImage()); }
    // Neither a picture nor a text.
    bool IsEmpty() const { return picture_.isNull() && text_.isEmpty(); }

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

public slots:
    // What the view shows: a picture, or a short text in its place (why there is none).
    void SetPicture(const QImage& picture);
    void SetText(const QString& text);
    void Clear();

    void imMainClick();

signals:
    // Left or Page Up (-1), Right or Page Down (1): the previous or the next file of the list.
    void StepRequested(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    TPictureBox* imMain = nullptr;

    void FormCreate();
    void FormShow();
    void FormClose();

    bool taskbarHidden_ = false;
};

}  // namespace ivel
