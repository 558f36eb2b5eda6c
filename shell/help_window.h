#pragma once
// The help window: a page the host writes (its shortcuts, what its parts show, where the
// settings are kept), shown beside the main window, which stays usable.
#include <QDialog>

class QTextBrowser;

namespace ivel {

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    // The anchor of the page's part about the keys.
    static constexpr char kShortcutsAnchor[] = "shortcuts";

    explicit THelpWindow(QWidget* parent = nullptr);

    void SetPage(const QString& html);
    QString PageText() const;

    // Shows the page from its start, or from the part under anchor.
    void ShowAt(const QString& anchor = QString());

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace ivel
