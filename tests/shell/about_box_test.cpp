/*
 * Checks TkvAboutForm from the outside, by finding its child widgets by object name and comparing
 * their texts, sizes and fonts. The fixture gives each test a new form and swaps the static
 * UrlOpener for one that records addresses, so clicks on links open no browser or mail program.
 * The version page is already filled after construction and can be filled again with other facts,
 * while the credits text is built when the form is shown. Tests about credits therefore change the
 * list while the form is hidden and then show it again.
 */
#include "shell/about_box.h"
#include "shell/named_child.h"
#include "common/file_date_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "shell_test_app.h"
#include "version_facts.h"

namespace ivel {
namespace {

// Holds the form, the addresses it was asked to open and the opener to put back. GoogleTest makes
// a new fixture object for each test, so opened_ starts empty.
class AboutBox : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        // UrlOpener is static and outlives this fixture, so the old one is saved before it is
        // replaced. The lambda holds this and must not stay installed after the test.
        savedOpener_ = TkvAboutForm::UrlOpener;
        TkvAboutForm::UrlOpener = [this](const QUrl& url) {
            opened_.append(url);
            return true;
        };
        // The form is made last because a QWidget needs the application object to exist first.
        about_ = std::make_unique<TkvAboutForm>();
    }
    void TearDown() override {
        // The form is destroyed while the recording opener is still in place; the saved opener
        // comes back after that.
        about_.reset();
        TkvAboutForm::UrlOpener = savedOpener_;
    }

    // The five texts that change with the language, compared as one value. The order of the fields
    // matters, as the tests fill them by position.
    struct Captions {
        QString form, versionPage, versionGroup, thanksPage, thanksGroup;
        bool operator==(const Captions&) const = default;
    };

    // Tab 0 must be the version page and tab 1 the thanks page; another tab order would put the
    // captions in the wrong fields.
    Captions CurrentCaptions() const {
        return {about_->windowTitle(), NamedChild<QTabWidget>(*about_, QStringLiteral("pcAbout"))->tabText(0),
                NamedChild<QGroupBox>(*about_, QStringLiteral("gbVersion"))->title(),
                NamedChild<QTabWidget>(*about_, QStringLiteral("pcAbout"))->tabText(1),
                NamedChild<QGroupBox>(*about_, QStringLiteral("gbCredits"))->title()};
    }

    std::unique_ptr<TkvAboutForm> about_;
    QList<QUrl> opened_;
    std::function<bool(const QUrl&)> savedOpener_;
};

TEST_F(AboutBox, ComponentsCarryTheirNames) {
    // findChild searches at any depth, and a missing name is reported by itself while the loop
    // goes on with the rest.
    for (const char* name : {"lbCopyright", "WebBrowserMailTo", "pnQuendraGB", "lbProjectName", "imLogo", "lbMailTo",
                             "lbURLHomePage", "pnText", "pcAbout", "tsVersion", "gbVersion", "lblEXE", "lblVersionEXE",
                             "lblDateEXE", "tsCredits", "gbCredits", "lblCredits", "lbCredits", "btClose"})
        EXPECT_NE(about_->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(about_->objectName(), QStringLiteral("kvAboutForm"));
    EXPECT_EQ(about_->size(), QSize(440, 324));
    EXPECT_EQ(NamedChild<QPushButton>(*about_, QStringLiteral("btClose"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(NamedChild<QPushButton>(*about_, QStringLiteral("btClose"))->size(), QSize(81, 56));
    EXPECT_TRUE(NamedChild<QPushButton>(*about_, QStringLiteral("btClose"))->isDefault());
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("imLogo"))->pixmap().size(), QSize(200, 232));
    // The action is looked up by itself because a QAction is not a QWidget, so the search in the
    // loop above could not find it.
    EXPECT_EQ(NamedChild<QAction>(*about_, QStringLiteral("BrowseURL"))->text(), QStringLiteral("&Browse URL"));
    EXPECT_EQ(NamedChild<QAction>(*about_, QStringLiteral("BrowseURL"))->property("category").toString(),
              QStringLiteral("Internet"));
}

TEST_F(AboutBox, VersionPageShowsTheProgramFilesFacts) {
    // The running program here is the test executable, so the expected name and date are read from
    // that file and not written out.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lblEXE"))->text(), program.fileName());
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lbProjectName"))->text(), QStringLiteral(IVEL_PRODUCT_NAME));
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lbCopyright"))->text(), QString::fromUtf8(IVEL_COPYRIGHT));
    // The two spaces in front are part of the label's text; the adjacent literals join into one
    // string.
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lblVersionEXE"))->text(), QStringLiteral("  " IVEL_VERSION));
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lblDateEXE"))->text(),
              QStringLiteral("  ") + FileDateText(program.lastModified()));
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lbProjectName"))->palette().color(QPalette::WindowText),
              QColor(191, 189, 15));
}

TEST_F(AboutBox, PreReleaseAndMissingVersionFacts) {
    TVersionFacts facts;
    facts.IsPreRelease = true;
    facts.FileVersion = QStringLiteral("2.0");
    // The path need not exist: the label takes its last part, "ivel", and adds the pre-release
    // suffix. The version comes from the facts passed in.
    about_->FillVersionPage(QStringLiteral("/opt/ivel/ivel"), facts);
    // The literal is split after \x9F because the "e" that follows is a hex digit and would be
    // read as part of the escape.
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lblEXE"))->text(), QString::fromUtf8("ivel (Pre-\xC3\x9F"
                                                                                               "eta)"));
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lblVersionEXE"))->text(), QStringLiteral("  2.0"));

    // Filling the same form again with default facts shows that the earlier suffix and texts are
    // replaced. The version label keeps its two spaces even without a version.
    about_->FillVersionPage(QStringLiteral("/opt/ivel/ivel"), TVersionFacts());
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lblEXE"))->text(), QStringLiteral("ivel"));
    EXPECT_TRUE(NamedChild<QLabel>(*about_, QStringLiteral("lbProjectName"))->text().isEmpty());
    EXPECT_TRUE(NamedChild<QLabel>(*about_, QStringLiteral("lbCopyright"))->text().isEmpty());
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lblVersionEXE"))->text(), QStringLiteral("  "));
}

TEST_F(AboutBox, FileDateLeavesOutMidnight) {
    const QDateTime midnight(QDate(2024, 3, 9), QTime(0, 0));
    const QDateTime afternoon(QDate(2024, 3, 9), QTime(15, 4, 5));
    // The expected date is made with the default locale, so the test does not depend on one
    // country's date format.
    const QString date = QLocale().toString(QDate(2024, 3, 9), QLocale::ShortFormat);
    EXPECT_EQ(FileDateText(midnight), date);
    EXPECT_TRUE(FileDateText(afternoon).startsWith(date + QLatin1Char(' ')));
    // Only minutes and seconds are looked for, since a locale may write the hour as 15 or as 3.
    EXPECT_TRUE(FileDateText(afternoon).contains(QStringLiteral("04:05")) ||
                FileDateText(afternoon).contains(QStringLiteral("4:05")));
}

TEST_F(AboutBox, CaptionsPerLanguageWithEnglishFallback) {
    // The spaces at the start and end of captions belong to them and take part in the comparison.
    const Captions english{QStringLiteral("About "), QStringLiteral("Version"), QStringLiteral("File information"),
                           QStringLiteral("Thank you"), QStringLiteral(" for your support ")};
    const Captions swedish{QStringLiteral("Om "), QStringLiteral("Version"), QStringLiteral("Filinformation"),
                           QStringLiteral("Tack"), QString::fromUtf8(" f\xC3\xB6r er medverkan ")};
    about_->SetLanguage(1);
    EXPECT_EQ(about_->Language(), 1);
    EXPECT_TRUE(CurrentCaptions() == swedish);
    // Going back from 1 to 0 shows that the English captions are put back, not just present at the
    // start.
    about_->SetLanguage(0);
    EXPECT_TRUE(CurrentCaptions() == english);
    // Numbers 2 to 5 have no captions of their own here and must give the English ones.
    for (int language = 2; language <= 5; ++language) {
        about_->SetLanguage(language);
        EXPECT_TRUE(CurrentCaptions() == english) << language;
    }
}

TEST_F(AboutBox, CreditsAppearSortedOnePerLine) {
    about_->show();
    EXPECT_TRUE(NamedChild<QLabel>(*about_, QStringLiteral("lblCredits"))->text().isEmpty());
    about_->hide();
    // The names are added out of order and in mixed case. Sorting by character code would put
    // "Bertil" before "anders"; the expected text ignores case and ends the last name with \r\n
    // too.
    for (const char* name : {"Zoe", "anders", "Bertil"})
        NamedChild<QListWidget>(*about_, QStringLiteral("lbCredits"))->addItem(QString::fromLatin1(name));
    NamedChild<QListWidget>(*about_, QStringLiteral("lbCredits"))->clearSelection();
    EXPECT_FALSE(NamedChild<QListWidget>(*about_, QStringLiteral("lbCredits"))->isVisible());
    about_->show();
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lblCredits"))->text(),
              QStringLiteral("anders\r\nBertil\r\nZoe\r\n"));
    about_->hide();
    // A name added after the first showing must appear in its sorted place, with the text built
    // anew and not appended to the old one.
    NamedChild<QListWidget>(*about_, QStringLiteral("lbCredits"))->addItem(QStringLiteral("Adam"));
    about_->show();
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lblCredits"))->text(),
              QStringLiteral("Adam\r\nanders\r\nBertil\r\nZoe\r\n"));
    about_->hide();
}

TEST_F(AboutBox, LinksOpenTheirAddressesAndTurnBoldUnderTheMouse) {
    about_->SetMailTo(QStringLiteral("mailto:ivel@quendra.se?subject=Quendra%20Ivel"));
    // The text on the label and the address it opens are set separately, so the click below must
    // give the full address and not the short text.
    about_->SetHomePageTXT(QStringLiteral("quendra.se/ivel"));
    about_->SetURLHomePage(QStringLiteral("https://quendra.se/ivel/index.html"));
    EXPECT_EQ(NamedChild<QLabel>(*about_, QStringLiteral("lbURLHomePage"))->text(), QStringLiteral("quendra.se/ivel"));
    about_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about_.get()));

    QTest::mouseClick(NamedChild<QLabel>(*about_, QStringLiteral("lbURLHomePage")), Qt::LeftButton);
    QTest::mouseClick(NamedChild<QLabel>(*about_, QStringLiteral("lbMailTo")), Qt::LeftButton);
    // Stops the test here if a click was lost, as the next lines index both entries.
    ASSERT_EQ(opened_.size(), 2);
    EXPECT_EQ(opened_[0], QUrl(QStringLiteral("https://quendra.se/ivel/index.html")));
    EXPECT_EQ(opened_[1], QUrl(QStringLiteral("mailto:ivel@quendra.se?subject=Quendra%20Ivel")));

    // The events are sent by hand so that the result does not depend on the real pointer.
    // sendEvent returns after delivery, so the font can be checked at once.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(NamedChild<QLabel>(*about_, QStringLiteral("lbMailTo")), &enter);
    EXPECT_TRUE(NamedChild<QLabel>(*about_, QStringLiteral("lbMailTo"))->font().bold());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(NamedChild<QLabel>(*about_, QStringLiteral("lbMailTo")), &leave);
    EXPECT_FALSE(NamedChild<QLabel>(*about_, QStringLiteral("lbMailTo"))->font().bold());
    about_->hide();
}

TEST_F(AboutBox, OkClosesWithResultOk) {
    about_->show();
    NamedChild<QPushButton>(*about_, QStringLiteral("btClose"))->click();
    EXPECT_FALSE(about_->isVisible());
    // The form was opened with show(), not exec(), so the outcome is read from result() after the
    // click has closed it.
    EXPECT_EQ(about_->result(), QDialog::Accepted);
}

}  // namespace
}  // namespace ivel
