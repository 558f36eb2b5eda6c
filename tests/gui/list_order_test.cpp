// The file list sorted by name as people read numbers, by the date taken and by kind; Delete
// takes files off it; the last folder opened again at the start when asked.
#include <QAbstractItemModelTester>
#include <QCollator>
#include <QListView>
#include <QLocale>
#include <QTest>
#include <QThreadPool>

#include "samples.h"
#include "viewer/file_order.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

// Checks the order of the file list at two levels: the name comparison alone, then the window,
// where files are dropped, sorted through the menu actions and taken off with Delete. The window
// tests compare the texts of the list before and after each step, and follow the chosen file
// through its row, the active path and the caption. Sorting by date ends later than the call that
// starts it, so that test waits for the result. The last fixture writes its settings before the
// window exists, because they are to take effect at the start.
TEST(FileOrder, NamesCompareByTheirNumbersAndTheLanguageNotByCodePoints) {
    const struct {
        const char* a;
        const char* b;
    } ordered[] = {
        {"IMG_9.jpg", "IMG_10.jpg"},    {"img_2.jpg", "IMG_10.jpg"},
        {"IMG_0009.jpg", "IMG_10.jpg"}, {"a.jpg", "B.jpg"},
        {"Photo 2", "photo 10"},        {"\xC3\x84pfel.jpg", "Birne.jpg"},
        {"IMG_10.jpg", "IMG_10a.jpg"},  {"1.jpg", "a.jpg"},
    };
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        QLocale::setDefault(locale);
        // The function takes no locale, so the default is set before the call, once per round.
        const QCollator collator = FileNameCollator();
        for (const auto& pair : ordered) {
            const QString a = QString::fromUtf8(pair.a);
            const QString b = QString::fromUtf8(pair.b);
            EXPECT_LT(CompareNaturally(a, b, collator), 0)
                << pair.a << " < " << pair.b << " in " << locale.name().toStdString();
            // Both directions are asked, since a comparison that gave -1 for everything would pass
            // the first check alone.
            EXPECT_GT(CompareNaturally(b, a, collator), 0) << pair.b << " > " << pair.a;
        }
        EXPECT_EQ(CompareNaturally(QStringLiteral("IMG_1.JPG"), QStringLiteral("img_1.jpg"), collator), 0);
    }
    QLocale::setDefault(QLocale::c());
}

class GuiListOrder : public ViewerFixture {
protected:
    QByteArray Jpeg() const { return ReadBytes(SamplePath("exif-org/canon-ixus.jpg")); }
    void PressDelete() { QTest::keyClick(Widget<QListView>("lbFileList"), Qt::Key_Delete); }
};

// The dropped order goes character by character: "IMG_10" comes before "IMG_9" because '1' is less
// than '9'. By name, 9 comes before 10, so the chosen IMG_10.jpg moves from row 1 to row 2; by
// kind, both jpg files precede the png and it returns to row 1.
TEST_F(GuiListOrder, SortingKeepsTheChosenFileAndReadsNothingAgain) {
    SKIP_WITHOUT_SAMPLES();
    Drop({MakeFile(QStringLiteral("IMG_10.jpg"), Jpeg()), MakeFile(QStringLiteral("IMG_9.png"), Jpeg()),
          MakeFile(QStringLiteral("b.jpg"), Jpeg())});
    ASSERT_EQ(ListTexts(), QStringList({"b.jpg", "IMG_10.jpg", "IMG_9.png"}));
    Choose(1);
    int selects = 0;
    // Connected after Choose(1), so that only selections caused by the sorting are counted.
    QObject::connect(&Frame(), &TfrmIDL::OnAfterImageSelect, [&selects] { ++selects; });

    Widget<QAction>("pmiSortByName")->trigger();
    EXPECT_EQ(ListTexts(), QStringList({"b.jpg", "IMG_9.png", "IMG_10.jpg"}));
    EXPECT_EQ(Widget<QListView>("lbFileList")->currentIndex().data().toString(), QStringLiteral("IMG_10.jpg"));
    Widget<QAction>("pmiSortByKind")->trigger();
    EXPECT_EQ(ListTexts(), QStringList({"b.jpg", "IMG_10.jpg", "IMG_9.png"}));
    // Rows of the list and indexes into FilePaths() must still name the same file after a sort.
    EXPECT_EQ(Frame().FilePaths().value(Widget<QListView>("lbFileList")->currentIndex().row()),
              Frame().ActiveFilePath());
    // Gives a late selection time to arrive; without the wait the count could be read too early.
    WaitForChoice();
    EXPECT_EQ(selects, 0);
}

// A drop is sorted by its full paths without regard to case, in a C locale too (where the
// program runs with no language set).
TEST_F(GuiListOrder, ADropIsSortedWithoutRegardToCaseInTheCLocaleToo) {
    SKIP_WITHOUT_SAMPLES();
    QLocale::setDefault(QLocale::c());
    Drop({MakeFile(QStringLiteral("b.jpg"), Jpeg()), MakeFile(QStringLiteral("C.jpg"), Jpeg()),
          MakeFile(QStringLiteral("a.jpg"), Jpeg())});
    // By code points C.jpg would come first, as 'C' is 0x43 and 'a' is 0x61.
    EXPECT_EQ(ListTexts(), QStringList({"a.jpg", "b.jpg", "C.jpg"}));
}

TEST_F(GuiListOrder, ByDateTakenTheEarliestComesFirstAndFilesWithoutADateLast) {
    SKIP_WITHOUT_SAMPLES();
    // 2001, 2008 and one without metadata.
    Drop({SamplePath("exif-org/canon-ixus.jpg"), SamplePath("cameras/Nikon_D70.jpg"),
          MakeFile(QStringLiteral("a-plain.bmp"), QByteArray("BM"))});
    // Starting with the undated file in front means the date sort has to move it, and the wait
    // below cannot succeed on the old order.
    Widget<QAction>("pmiSortByKind")->trigger();  // the file without a date first
    ASSERT_EQ(ListTexts().front(), QStringLiteral("a-plain.bmp"));
    Widget<QAction>("pmiSortByDate")->trigger();
    // The dates are read off the window's thread: the list changes once they have all come.
    const QStringList byDate({"canon-ixus.jpg", "Nikon_D70.jpg", "a-plain.bmp"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return ListTexts() == byDate; }));
    EXPECT_EQ(ListTexts(), byDate);
    // Tasks left in the shared pool finish here, before the fixture is torn down.
    QThreadPool::globalInstance()->waitForDone();
}

TEST_F(GuiListOrder, DeleteTakesTheSelectedFilesOffTheListAndChoosesTheNext) {
    SKIP_WITHOUT_SAMPLES();
    // Attached before the drop, so that insertions and removals are both checked; Fatal aborts at
    // the first inconsistency.
    QAbstractItemModelTester tester(Widget<QListView>("lbFileList")->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    Drop({MakeFile(QStringLiteral("a.jpg"), Jpeg()), MakeFile(QStringLiteral("b.jpg"), Jpeg()),
          MakeFile(QStringLiteral("c.jpg"), Jpeg()), MakeFile(QStringLiteral("d.jpg"), Jpeg())});
    Choose(1);
    PressDelete();
    WaitForChoice();
    EXPECT_EQ(ListTexts(), QStringList({"a.jpg", "c.jpg", "d.jpg"}));
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("c.jpg"));

    // Several at once, as the list selects them.
    QListView& list = *Widget<QListView>("lbFileList");
    // Clearing the selection leaves the current index on c.jpg, so a.jpg and d.jpg are selected
    // while the current file is not. Deleting them must leave c.jpg shown.
    list.clearSelection();
    list.selectionModel()->select(list.model()->index(0, 0), QItemSelectionModel::Select);
    list.selectionModel()->select(list.model()->index(2, 0), QItemSelectionModel::Select);
    EXPECT_EQ(Frame().SelectedPaths(),
              QStringList({dir_.filePath(QStringLiteral("a.jpg")), dir_.filePath(QStringLiteral("d.jpg"))}));
    PressDelete();
    WaitForChoice();
    EXPECT_EQ(ListTexts(), QStringList({"c.jpg"}));
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("c.jpg"));
    // The same path dropped again is listed again: nothing of it stays behind.
    Drop({dir_.filePath(QStringLiteral("a.jpg"))});
    // The new file goes behind those already listed, so a.jpg follows c.jpg.
    EXPECT_EQ(ListTexts(), QStringList({"c.jpg", "a.jpg"}));
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("a.jpg"));
}

class GuiLastFolder : public GuiListOrder {
protected:
    bool WritesSettingsFirst() const override { return false; }
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.filePath(QStringLiteral("trip"));
        QDir().mkpath(folder_);
        QFile photo(folder_ + QStringLiteral("/IMG_1.jpg"));
        ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
        photo.write("\xFF\xD8\xFF\xD9");
        photo.close();
        QFile settings(dir_.filePath(QStringLiteral("ivel.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(
            QStringLiteral("[Main]\nUseEXIFThumbnail=0\nReopenLastFolder=1\nLastFolder=%1\n").arg(folder_).toUtf8());
        settings.close();
        // Comes last: the folder and the closed, fully written ivel.ini must be in place before
        // the base class sets up the window.
        ViewerFixture::SetUp();
    }
    QString folder_;
};

TEST_F(GuiLastFolder, IsOpenedAgainAtTheStartWhenAskedAndTheSettingsAreKept) {
    EXPECT_FALSE(Frame().UseEXIFThumbnail());
    EXPECT_TRUE(Widget<QAction>("pmiReopenLastFolder")->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Frame().FilePaths().isEmpty(); }));
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("IMG_1.jpg")});

    // The action is checked at this point, so triggering it turns the option off, and 0 is
    // expected in the file after closing.
    Widget<QAction>("pmiReopenLastFolder")->trigger();
    shell_->close();
    const QString saved = ReadSettings();
    EXPECT_TRUE(saved.contains(QStringLiteral("UseEXIFThumbnail=0\n"))) << saved;
    EXPECT_TRUE(saved.contains(QStringLiteral("ReopenLastFolder=0\n"))) << saved;
    // The folder stays recorded even with reopening turned off.
    EXPECT_TRUE(saved.contains(QStringLiteral("LastFolder=%1\n").arg(folder_))) << saved;
}

}  // namespace
}  // namespace ivel
