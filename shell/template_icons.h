#pragma once
// The template form: never shown, it carries the image list the shell's menus take their
// icons from (0 Help, 2 Exit, 3 About) and an Exit action of its own that closes it.
#include <QAction>
#include <QIcon>
#include <QList>
#include <QWidget>

namespace ivel {

class TkvVCForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kImageCount = 8;
    static constexpr int kImageSize = 16;
    enum ImageIndex {
        imgHelp = 0,
        imgOpen = 1,
        imgExit = 2,
        imgAbout = 3,
        imgOptions = 4,
        imgSlim = 5,
        imgStayOnTop = 6,
        imgLanguage = 7
    };

    explicit TkvVCForm(QWidget* owner = nullptr);

    QList<QIcon> ImageList;

private:
    QAction* actAppExit = nullptr;
};

// One of the eight 16 x 16 menu pictures (also drawn at twice the size for dense screens).
QIcon TemplateIcon(int index);

}  // namespace ivel
