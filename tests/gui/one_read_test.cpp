// A chosen file is opened once: its facts, thumbnail, picture and every tab of its metadata
// come from that one open. The opens are counted by the system, whoever makes them.
#include <QFile>
#include <QTimer>
#include <array>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

#include "viewer_fixture.h"

namespace ivel {
namespace {

// Counts the opens of one file through the kernel's file events. Reads are watched too: the
// kernel merges an event with the one before it when that is the same and still unread, so
// two opens count as two only with another event between them, which a read of the file is.
class FileOpens {
public:
    explicit FileOpens(const QString& path) : events_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (events_ >= 0)
            watch_ = ::inotify_add_watch(events_, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS);
    }
    ~FileOpens() {
        if (events_ >= 0) ::close(events_);
    }
    bool Watching() const { return watch_ >= 0; }

    // The opens since the last call.
    int Take() {
        int opens = 0;
        alignas(inotify_event) std::array<char, 4096> buffer;
        for (;;) {
            const ssize_t got = ::read(events_, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return opens;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->mask & IN_OPEN) ++opens;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int events_;
    int watch_ = -1;
};

using GuiOneRead = ViewerFixture;

TEST_F(GuiOneRead, ChoosingAFileOpensItOnceForEverythingTheWindowShows) {
    const QByteArray jpeg = ReadBytes(SamplePath("exif-org/canon-ixus.jpg"));
    const QString first = MakeFile(QStringLiteral("a.jpg"), jpeg);
    const QString second = MakeFile(QStringLiteral("b.jpg"), jpeg);
    FileOpens firstOpens(first);
    FileOpens secondOpens(second);
    ASSERT_TRUE(firstOpens.Watching() && secondOpens.Watching());

    Drop({first, second});
    EXPECT_EQ(firstOpens.Take(), 1);
    EXPECT_EQ(secondOpens.Take(), 0);
    WaitForPictures();
    EXPECT_FALSE(Widget<TPictureBox>("imThumb")->IsEmpty());
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
    for (int tab = 0; tab < kTabCount; ++tab) Widget<QTabBar>("tsEXIF")->setCurrentIndex(tab);

    Choose(1);
    EXPECT_EQ(secondOpens.Take(), 1);
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("b.jpg"));
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));

    // The picture in the thumbnail box and in the full view come from the file opened then.
    Frame().SetUseEXIFThumbnail(false);
    Frame().SetUseEXIFThumbnail(true);
    EXPECT_FALSE(FullViewPicture().isNull());
    EXPECT_EQ(secondOpens.Take(), 0);

    Choose(0);
    EXPECT_EQ(firstOpens.Take(), 1);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace ivel
