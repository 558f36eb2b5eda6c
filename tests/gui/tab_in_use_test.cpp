// The tab in use stays from one file to the next when that file has lines on it; the window's
// title names the chosen file.
#include <QTabBar>
#include <QWindow>

#include "samples.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

class GuiTabInUse : public ViewerFixture {
protected:
    QTabBar& Tabs() const { return *Widget<QTabBar>("tsEXIF"); }
};

constexpr int kXmpTab = 5;
constexpr int kIptcTab = 2;

TEST_F(GuiTabInUse, TheTabChosenStaysForEveryFileThatHasLinesOnIt) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("cameras/Nikon_D70.jpg"), SamplePath("cameras/Pentax_K10D.jpg"),
          SamplePath("exif-org/canon-ixus.jpg")});
    const QStringList names = ListTexts();
    const auto row = [&](const char* name) { return static_cast<int>(names.indexOf(QString::fromLatin1(name))); };
    Choose(row("Nikon_D70.jpg"));
    Tabs().setCurrentIndex(kXmpTab);
    Choose(row("Pentax_K10D.jpg"));
    EXPECT_EQ(Tabs().currentIndex(), kXmpTab);
    EXPECT_GT(Grid().model()->rowCount(), 0);
    EXPECT_EQ(Tabs().tabTextColor(kXmpTab), QColor(Qt::black));

    // A file without XMP shows its EXIF list; the next one with XMP goes back to the XMP tab.
    Choose(row("canon-ixus.jpg"));
    EXPECT_EQ(Tabs().currentIndex(), 0);
    EXPECT_EQ(Tabs().tabTextColor(kXmpTab), QColor(Qt::darkGray));
    Choose(row("Nikon_D70.jpg"));
    EXPECT_EQ(Tabs().currentIndex(), kXmpTab);

    // An empty tab chosen by the user says so in the grid's place.
    Choose(row("canon-ixus.jpg"));
    Tabs().setCurrentIndex(kIptcTab);
    EXPECT_FALSE(Grid().isVisibleTo(Widget<QWidget>("pnlMain")));
    EXPECT_EQ(Widget<QLabel>("lbNoLines")->text(), QStringLiteral("No IPTC data in this file."));
}

TEST_F(GuiTabInUse, TheTitleNamesTheChosenFile) {
    SKIP_WITHOUT_SAMPLES();
    shell_->show();
    EXPECT_EQ(shell_->windowHandle()->title(), QStringLiteral("Quendra Ivel"));
    Drop({SamplePath("formats/phone-IMG_2927.heic")});
    EXPECT_EQ(shell_->windowHandle()->title(), QStringLiteral("phone-IMG_2927.heic \u2014 Quendra Ivel"));
}

}  // namespace
}  // namespace ivel
