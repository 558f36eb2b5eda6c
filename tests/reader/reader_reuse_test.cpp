// One file-level reader used for file after file: its segments' strings keep their bytes and its
// EXIF reader's stores their room between files, and the data block is shared, never copied.
// Nothing of an earlier file may show in a later one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures.h"
#include "fuzz/document_load.h"
#include "reader/img_data.h"
#include "regression_files.h"

namespace ivel {
namespace {

using namespace fixtures;

// Checks that a reader used for many files gives the same result as a new one for each. Samples,
// crafted files and regression files are loaded in turn into one long-lived document and also into
// a fresh one, and the state of both is written out as text and compared. A second test looks at
// the memory behind this: the EXIF block must be shared by address, and tag storage grown by a
// huge file must shrink again.
void DescribeStore(std::ostream& out, const char* what, const std::vector<TTagEntry>& store) {
    out << what << ' ' << store.size() << '\n';
    for (const TTagEntry& e : store)
        out << e.Group << ' ' << e.ValueType << ' ' << e.Record << ' ' << e.Tag << ' ' << e.Name << '|' << e.Label
            << '|' << e.DecodeList << '|' << e.Text << '|' << e.RawBytes << '|' << e.ValuePos << ' ' << e.FormatPattern
            << ' ' << e.RawSize << ' ' << (e.Decoder != nullptr) << '\n';
}

// Everything a load leaves on the document's reader, then everything the document shows.
std::string StateOf(const ViewerDocument& document) {
    // The text must depend on the file alone, so pointers are written as present or absent and
    // never as addresses, which would differ between two documents. A field added to the reader is
    // compared only if it is written here too.
    const TimgData& img = document.ViewerImgData;
    std::ostringstream out;
    out << ' ' << img.ErrorText << ' ' << img.BigEndian << ' ' << img.FileSize << '\n';
    for (const std::string& warning : img.Warnings) out << "warning " << warning << '\n';
    // The bytes are written only when an EXIF segment was found, so anything the string still
    // holds from an earlier file is not counted as a difference.
    out << "exif " << img.ExifFound << ' ' << (img.ExifFound ? img.ExifBytes : std::string()) << '\n';
    // An absent segment is written as "-" and an empty one as nothing, which keeps the two apart.
    out << "iptc " << img.IptcSegment.value_or("-") << '\n';
    out << "comment " << img.CommentSegment.value_or("-") << '\n';
    out << "block " << img.Block.str() << '\n';
    if (img.ExifInfo) {
        const TImageInfo& info = *img.ExifInfo;
        out << "exif " << (info.Block == img.Block) << info.BigEndian << ' ' << info.ExifVersion << '|'
            << info.CameraMake << '|' << info.CameraModel << '|' << info.ImageHeight << ' ' << info.ImageWidth << ' '
            << static_cast<int>(info.BuildMode) << ' ' << info.MakerNoteRaw << '|' << info.IsTiffFile << ' '
            << info.ThumbnailStart << ' ' << info.ThumbnailLength << ' ' << info.ThumbnailCompression << ' '
            << static_cast<int>(info.MakerNoteDecoded) << ' ' << info.MakerNotePosition << ' ' << info.TagCursor << ' '
            << info.ThumbTagCursor << '\n';
        DescribeStore(out, "tags", info.Tags);
        DescribeStore(out, "thumbnail tags", info.ThumbTags);
    }
    if (img.IptcInfo) out << "iptc\n";
    for (const std::string& line : fuzzing::ShownLines(document)) out << line << '\n';
    out << "thumbnail " << img.ThumbnailJpegBytes() << '\n';
    return out.str();
}

struct NamedBytes {
    std::string name;
    std::string bytes;
};

std::vector<NamedBytes> SampleFiles() {
    std::vector<NamedBytes> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(SampleDir()))
        if (item.is_regular_file()) files.push_back({item.path().string(), ReadFileBytes(item.path().string())});
    // Directory iteration has no fixed order; sorting by path makes the sequence of loads, and so
    // a failure, repeatable.
    std::sort(files.begin(), files.end(), [](const NamedBytes& a, const NamedBytes& b) { return a.name < b.name; });
    return files;
}

// Crafted files whose slots and stores differ most from those of the files around them.
std::vector<NamedBytes> CraftedFiles() {
    // The big file has 3000 equal entries and is little-endian, the small one has a single entry
    // and is big-endian, so both leftover tags and a leftover byte order would show. Among the
    // rest are a file cut in half and one of five bytes that ends after the first of a comment's
    // two length bytes.
    TiffBuilder many(false);
    many.AddDirectory(std::vector<Entry>(3000, many.Ascii(0x010F, "Make")));
    TiffBuilder few(true);
    few.AddDirectory({few.Ascii(0x0110, "Model")});
    const std::string manyFile = JpegFile({ExifSegment(many.Build()), CommentSegment("after many")});
    return {
        {"many.jpg", manyFile},
        {"few.jpg", JpegFile({ExifSegment(few.Build())})},
        {"cut.jpg", manyFile.substr(0, manyFile.size() / 2)},
        {"comment.jpg", JpegFile({CommentSegment("only a comment")})},
        {"many-again.jpg", manyFile},
        {"lone-length-byte.jpg", std::string("\xFF\xD8\xFF\xFE\x01", 5)},
        {"few.tif", few.Build()},
        {"many.tif", many.Build()},
        {"few-again.tif", few.Build()},
    };
}

TEST(ReaderReuseTest, EveryFileReadsAfterOthersAsAFreshReaderReadsIt) {
    std::vector<NamedBytes> files = SampleFiles();
    for (NamedBytes& crafted : CraftedFiles()) files.push_back(std::move(crafted));
    for (auto& [name, bytes] : regressions::Files()) files.push_back({name, std::move(bytes)});
    // The crafted files alone are nine, so this fails when the sample and regression folders add
    // fewer than two.
    ASSERT_GT(files.size(), 10U);
    // Forwards, then backwards: each file comes after a larger and after a smaller one.
    std::vector<const NamedBytes*> order(2 * files.size());
    // Fills the list from both ends: three files give 0 1 2 2 1 0, so the last one is also read
    // twice in a row. The pointers stay valid because files is not changed after this.
    for (size_t i = 0; i < files.size(); ++i) order[i] = order[order.size() - 1 - i] = &files[i];

    ViewerDocument reused;
    for (const NamedBytes* file : order) {
        fuzzing::LoadBytes(reused, file->name, file->bytes);
        // Made anew in each round, so it can hold nothing from an earlier file.
        ViewerDocument fresh;
        fuzzing::LoadBytes(fresh, file->name, file->bytes);
        EXPECT_EQ(StateOf(reused), StateOf(fresh)) << file->name;
    }
}

TEST(ReaderReuseTest, TheSegmentIsSharedNotCopiedAndRoomAHostileFileGrewIsNotKept) {
    TiffBuilder many(false);
    many.AddDirectory(std::vector<Entry>(3000, many.Ascii(0x010F, "Make")));
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("many.jpg", JpegFile({ExifSegment(many.Build())})));
    ASSERT_TRUE(img.HasExifSection());
    // Makes sure the 3000 entries really pushed the store past 2048; otherwise the limit checked
    // after the second load would prove nothing.
    ASSERT_GT(img.ExifInfo->Tags.capacity(), 2048U);
    // Equal addresses, not just equal bytes, show that the block is a view of the same memory.
    EXPECT_EQ(img.Block.data(), img.ExifBytes.data());
    EXPECT_EQ(img.ExifInfo->Block.data(), img.Block.data());

    const std::string sample = ReadFileBytes(SampleDir() + "/cameras/Canon_40D.jpg");
    // The same reader loads an ordinary photo, after which the store's room must be back to 2048
    // entries or fewer.
    ASSERT_TRUE(img.LoadImageBytes("Canon_40D.jpg", sample));
    EXPECT_LE(img.ExifInfo->Tags.capacity(), 2048U);
    EXPECT_EQ(img.ExifInfo->Block.data(), img.ExifBytes.data());

    // A block given its own bytes keeps them for every copy, after the original is gone.
    TDataBlock copy;
    {
        // The inner braces end the life of both the original and the block it is moved to, leaving
        // copy as the last holder of the bytes when they are compared below.
        TDataBlock own(std::string("bytes"));
        copy = own;
        EXPECT_EQ(copy.data(), own.data());
        const TDataBlock movedTo = std::move(own);
        EXPECT_TRUE(own.empty());  // NOLINT(bugprone-use-after-move): a moved-from block views nothing
    }
    EXPECT_EQ(copy, std::string("bytes"));
}

}  // namespace
}  // namespace ivel
