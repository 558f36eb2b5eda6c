#pragma once
// The About box: product name, version, file date and copyright of the program file, a
// thanks page listing the names the host adds to lbCredits, a mail link and a home-page link.
#include <QDateTime>
#include <QStringList>
#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>

#include "shell/kv_classes.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace ivel {

// What the version page says about the program besides its file's name and date.
struct TVersionFacts {
    QString ProductName;
    QString FileVersion;
    QString LegalCopyright;
    bool IsPreRelease = false;
};

// The program's own facts, as the build compiled them in.
TVersionFacts ProgramVersionFacts();

class TkvAboutForm : public QDialog {
    Q_OBJECT
public:
    // Lines of the language table, the same in every language.
    enum LanguageEntry { lngName = 0, lngCaption, lngVersionPage, lngVersionGroup, lngThanksPage, lngThanksGroup };
    static constexpr int kHighestLanguage = 5;

    explicit TkvAboutForm(QWidget* owner = nullptr);
    ~TkvAboutForm() override;

    QString MailTo() const { return mailTo_; }
    void SetMailTo(const QString& value) { mailTo_ = value; }
    QString URLHomePage() const { return urlHomePage_; }
    void SetURLHomePage(const QString& value) { urlHomePage_ = value; }
    QString HomePageTXT() const { return homePageTXT_; }
    void SetHomePageTXT(const QString& value);
    int Language() const { return language_; }
    void SetLanguage(int value);

    // The version page for a program file and its version facts.
    void FillVersionPage(const QString& programFile, const TVersionFacts& facts);

    // Opens a web address or mail link with the user's programs; tests replace it.
    static std::function<bool(const QUrl&)> UrlOpener;

    // Names for the thanks page; none of them is selected.
    void AddCredits(const QStringList& names);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lbCopyright = nullptr;
    QWidget* WebBrowserMailTo = nullptr;
    QWidget* pnQuendraGB = nullptr;
    QLabel* lbProjectName = nullptr;
    QLabel* imLogo = nullptr;
    QLabel* lbMailTo = nullptr;
    QLabel* lbURLHomePage = nullptr;
    QWidget* pnText = nullptr;
    QTabWidget* pcAbout = nullptr;
    QWidget* tsVersion = nullptr;
    QGroupBox* gbVersion = nullptr;
    QLabel* lblEXE = nullptr;
    QLabel* lblVersionEXE = nullptr;
    QLabel* lblDateEXE = nullptr;
    QWidget* tsCredits = nullptr;
    QGroupBox* gbCredits = nullptr;
    QLabel* lblCredits = nullptr;
    QListWidget* lbCredits = nullptr;
    QPushButton* btClose = nullptr;
    QAction* BrowseURL = nullptr;

    void CreateComponents();
    QWidget* CreateLeftPanel();
    QWidget* CreateTextPanel();
    QWidget* CreateVersionPage();
    QWidget* CreateCreditsPage();
    void FormCreate();
    void FormShow();
    void BuildLanguageTable();
    void SortCredits();
    void lbMailToClick();
    void lbURLHomePageClick();
    void lbMailToMouseEnter(QLabel* link);
    void lbMailToMouseLeave(QLabel* link);

    std::unique_ptr<TdpStringListArray> languageTable_;
    QString mailTo_;
    QString urlHomePage_;
    QString homePageTXT_;
    int language_ = 0;
    bool sortingCredits_ = false;
};

// The contact address the mail link shows.
inline constexpr char kContactAddress[] = "ivel@quendra.se";

}  // namespace ivel
