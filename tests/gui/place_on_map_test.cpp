// The place a photo was taken, from the context menus of the summary and the grid: the map
// opens through the opener the window is given, the coordinates go to the clipboard, and
// neither is offered for a file without a place.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QUrl>

#include "samples.h"
#include "viewer/place_actions.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

class GuiPlaceOnMap : public ViewerFixture {
protected:
    void SetUp() override {
        ViewerFixture::SetUp();
        Place().UrlOpener = [this](const QUrl& url) {
            opened_.append(url);
            return browserStarts_;
        };
        QApplication::clipboard()->setText(QStringLiteral("kept"));
    }

    TPlaceActions& Place() const { return *NamedChild<TPlaceActions>(*viewer_, QString()); }

    // Both menus offer both actions, in the same state.
    void ExpectOffered(bool enabled, const char* what) const {
        for (const QMenu* menu : {Widget<QMenu>("pmSummary"), Widget<QMenu>("pmEXIF")}) {
            for (const QAction* action : {NamedChild<QAction>(Place(), QStringLiteral("actShowOnMap")),
                                          NamedChild<QAction>(Place(), QStringLiteral("actCopyCoordinates"))}) {
                EXPECT_TRUE(menu->actions().contains(action)) << what;
                EXPECT_EQ(action->isEnabled(), enabled) << what << ": " << action->text().toStdString();
            }
        }
    }

    QList<QUrl> opened_;
    bool browserStarts_ = true;
};

TEST_F(GuiPlaceOnMap, AFileWithAPlaceOpensTheMapAndCopiesItsCoordinates) {
    SKIP_WITHOUT_SAMPLES();
    ExpectOffered(false, "before any file");
    Drop({SamplePath("makernotes/GPS.jpg")});
    ExpectOffered(true, "GPS.jpg");

    NamedChild<QAction>(Place(), QStringLiteral("actShowOnMap"))->trigger();
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_EQ(opened_[0].toString(), QStringLiteral("https://www.openstreetmap.org/"
                                                    "?mlat=54.989667&mlon=-1.914167#map=15/54.989667/-1.914167"));
    NamedChild<QAction>(Place(), QStringLiteral("actCopyCoordinates"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("54.989667, -1.914167"));

    // Without a browser to start, the status bar says so instead of nothing happening.
    EXPECT_EQ(shell_->StatusText(), QStringLiteral("Drop picture file(s) here."));
    browserStarts_ = false;
    NamedChild<QAction>(Place(), QStringLiteral("actShowOnMap"))->trigger();
    EXPECT_EQ(shell_->StatusText(), QStringLiteral("The map cannot be shown: no web browser could be started."));
}

// A file without a place, or one that cannot be shown, takes the place of the one before away.
TEST_F(GuiPlaceOnMap, NoPlaceIsOfferedForAFileWithoutOne) {
    SKIP_WITHOUT_SAMPLES();
    const struct {
        const char* what;
        QString path;
    } files[] = {
        {"a photo without GPS", SamplePath("exif-org/canon-ixus.jpg")},
        {"a file that cannot be shown", MakeFile(QStringLiteral("broken.jpg"), QByteArray("\xFF\xD8\xFF\xE1 broken"))},
    };
    for (const auto& file : files) {
        Drop({SamplePath("makernotes/GPS.jpg")});
        ExpectOffered(true, "GPS.jpg");
        Drop({file.path});
        ExpectOffered(false, file.what);
        NamedChild<QAction>(Place(), QStringLiteral("actShowOnMap"))->trigger();
        NamedChild<QAction>(Place(), QStringLiteral("actCopyCoordinates"))->trigger();
        EXPECT_TRUE(opened_.isEmpty()) << file.what;
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept")) << file.what;
    }
}

}  // namespace
}  // namespace ivel
