// The sixth tab: the XMP list in the grid like any other list, and six whole captions in the
// fixed width of the tab bar.
#include <QFontMetrics>
#include <QTabBar>

#include "viewer_fixture.h"

namespace ivel {
namespace {

using GuiXmpTab = ViewerFixture;

TEST_F(GuiXmpTab, EveryCaptionIsWholeWithinTheTabBar) {
    shell_->show();
    const QTabBar& tabs = *Widget<QTabBar>("tsEXIF");
    ASSERT_EQ(tabs.tabText(kTabCount - 1), QStringLiteral("XMP"));
    const QFontMetrics metrics(tabs.font());
    for (int tab = 0; tab < tabs.count(); ++tab) {
        EXPECT_LE(tabs.tabRect(tab).right(), TTagListTabs::kWidth - 1) << tab;
        EXPECT_GE(tabs.tabRect(tab).width(), metrics.horizontalAdvance(tabs.tabText(tab))) << tab;
    }
}

TEST_F(GuiXmpTab, ShowsTheLeavesInThePacketsOrderAndCopiesThem) {
    Drop({QStringLiteral(IVEL_TEST_DATA_DIR "/xmp/editor.jpg")});
    TTagListTabs& tabs = *Widget<TTagListTabs>("pnEXIFTabs");
    NamedChild<QTabBar>(tabs, QStringLiteral("tsEXIF"))->setCurrentIndex(kTabCount - 1);
    ASSERT_TRUE(Grid().isVisibleTo(Widget<QWidget>("pnlMain")));
    const SortedTextList& lines = viewer_->Document().XMPLines;
    ASSERT_EQ(Grid().model()->rowCount(), lines.Count());
    EXPECT_EQ(GridColumn(0).mid(5, 4),
              QStringList({"dc:description[x-default]", "dc:subject[1]", "dc:subject[2]", "dc:subject[3]"}));
    EXPECT_EQ(GridColumn(1)[5], QStringLiteral("Boats at the quay; the lanterns = lit"));
    EXPECT_EQ(tabs.AllLines().first(), QStringLiteral("x:xmptk = Image::ExifTool 12.57"));
}

}  // namespace
}  // namespace ivel
