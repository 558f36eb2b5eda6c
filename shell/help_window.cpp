/*
 * Wraps one rich-text browser in a dialog; the browser holds the page, so SetPage must run before
 * ShowAt can find an anchor.
 */
#include "shell/help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace ivel {

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Help"));
    resize(520, 560);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("tbHelp"));
    // Links leave for the desktop's browser.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
}

void THelpWindow::SetPage(const QString& html) { browser_->setHtml(html); }

QString THelpWindow::PageText() const { return browser_->toPlainText(); }

void THelpWindow::ShowAt(const QString& anchor) {
    show();
    // For a window already open behind others, show() changes nothing.
    raise();
    activateWindow();
    // An empty name would scroll nowhere, leaving a reopened page where it was last read.
    if (anchor.isEmpty())
        browser_->moveCursor(QTextCursor::Start);
    else
        browser_->scrollToAnchor(anchor);
}

}  // namespace ivel
