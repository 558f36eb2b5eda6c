// Finding a tag: Ctrl+F, the filter line over the grid, and the rows it keeps.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "viewer/tag_list_model.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

class GuiFindTag : public ViewerFixture {
protected:
    TTagListTabs& Tabs() const { return *Widget<TTagListTabs>("pnEXIFTabs"); }
    QLineEdit& Filter() const { return *Widget<QLineEdit>("edFilter"); }

    void PressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(shell_->windowHandle(), key, modifiers);
    }

    // Ctrl+F, then the text typed as keys.
    void Find(const QString& text) {
        PressInWindow(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(Filter().isVisible());
        ASSERT_TRUE(Filter().hasFocus());
        QTest::keyClicks(&Filter(), text);
    }

    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < Grid().model()->rowCount(); ++row) {
            const bool pair = Grid().model()->index(row, 0).data(TTagListModel::kIsPairRole).toBool();
            rows.append(Cell(row, 0) + (pair ? " = " + Cell(row, 1) : QString()));
        }
        return rows;
    }
};

// The rows kept are those whose tag or value holds the text, in any case; the filter stays on
// other tabs and for the next file, until Escape empties and hides it.
TEST_F(GuiFindTag, CtrlFKeepsTheRowsThatMentionTheTextOnEveryTabAndFile) {
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    ShowActive();
    EXPECT_FALSE(Filter().isVisible());
    const int all = Grid().model()->rowCount();

    Find(QStringLiteral("Model"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Model = Canon DIGITAL IXUS")});
    Filter().setText(QStringLiteral("ixus"));  // a value's text, in another case
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Model = Canon DIGITAL IXUS")});
    Filter().setText(QStringLiteral("date"));
    EXPECT_EQ(Rows(), QStringList({"Date Time = 2001:06:09 15:17:32", "Date Time Digitized = 2001:06:09 15:17:32",
                                   "Date Time Original = 2001:06:09 15:17:32"}));

    // Another tab, another file: the same text keeps their rows.
    Filter().setText(QStringLiteral("resolution"));
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(3);
    EXPECT_EQ(Rows(), QStringList({"Resolution Unit = Inch", "XResolution = 180.00", "YResolution = 180.00"}));
    Filter().setText(QStringLiteral("model"));
    Drop({SamplePath("cameras/Canon_40D.jpg")});
    // The next file has thumbnail lines too: the tab in use stays.
    EXPECT_EQ(Widget<QTabBar>("tsEXIF")->currentIndex(), 3);
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(0);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Model = Canon EOS 40D")});
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(1);
    EXPECT_TRUE(Rows().isEmpty());
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(0);

    // Enter goes to the grid, its first row selected; Escape back in the line ends the search.
    Filter().setFocus();
    PressInWindow(Qt::Key_Return);
    EXPECT_TRUE(Grid().hasFocus());
    EXPECT_EQ(Grid().selectionModel()->selectedRows().size(), 1);
    PressInWindow(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Filter().selectedText(), QStringLiteral("model"));
    PressInWindow(Qt::Key_Escape);
    EXPECT_FALSE(Filter().isVisible());
    EXPECT_TRUE(Filter().text().isEmpty());
    Widget<QListView>("lbFileList")->setCurrentIndex(Widget<QListView>("lbFileList")->model()->index(0, 0));
    WaitForChoice();
    EXPECT_EQ(Grid().model()->rowCount(), all);
}

// Letters beyond ASCII match in either case, a free text like any row.
TEST_F(GuiFindTag, CaseIsIgnoredBeyondAsciiToo) {
    const QByteArray comment =
        "Midsommar p\xC3\xA5 Sj\xC3\xB6"
        "berg";
    QByteArray jpeg = ReadBytes(SamplePath("exif-org/canon-ixus.jpg"));
    const int length = static_cast<int>(comment.size()) + 2;
    jpeg.insert(2, QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + comment);
    Drop({MakeFile(QStringLiteral("commented.jpg"), jpeg)});
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(4);
    const struct {
        const char* text;
        int rows;
    } cases[] = {{"SJ\xC3\x96"
                  "BERG",
                  1},
                 {"P\xC3\x85 sj", 1},
                 {"sj\xC3\xB6"
                  "borg",
                  0}};
    for (const auto& c : cases) {
        Filter().setText(QString::fromUtf8(c.text));
        EXPECT_EQ(Grid().model()->rowCount(), c.rows) << c.text;
    }
}

}  // namespace
}  // namespace ivel
