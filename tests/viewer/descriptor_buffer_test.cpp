#include "viewer/core/descriptor_buffer.h"

#include "reader/bytes/byte_source.h"
#include "reader/containers/jxl_reader.h"
#include "reader/containers/png_reader.h"
#include "reader/containers/webp_reader.h"

#include <cstdio>
#include <fcntl.h>
#include <istream>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace ivel {
namespace {

// A file of the given bytes, opened for reading; removed (and closed) at the end.
class OpenedBytes {
public:
    explicit OpenedBytes(const std::string& bytes) {
        char name[] = "/tmp/ivel-descriptor-XXXXXX";
        const int writer = ::mkstemp(name);
        path_ = name;
        EXPECT_EQ(::write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(writer);
        descriptor_ = ::open(path_.c_str(), O_RDONLY);
    }
    ~OpenedBytes() {
        ::close(descriptor_);
        std::remove(path_.c_str());
    }
    int Descriptor() const { return descriptor_; }
    // Changes bytes of the file behind the reader's back, to tell what it reads again.
    void Overwrite(off_t at, const std::string& bytes) const {
        const int writer = ::open(path_.c_str(), O_WRONLY);
        EXPECT_EQ(::pwrite(writer, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
        ::close(writer);
    }

private:
    std::string path_;
    int descriptor_ = -1;
};

std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 + i / 256);
    return bytes;
}

// Pieces smaller and larger than the buffer, mixed with single bytes, give back the file's
// bytes in order, and a read past the end gives what was there.
TEST(DescriptorBuffer, ReadsEveryPieceInOrderWhateverItsSize) {
    const std::string bytes = Pattern(200000);
    const std::vector<std::vector<size_t>> plans = {
        {2, 2, 5000, 70000, 1, 16384, 16383, 40000, 60000},
        {100000, 100000},
        {2, 30000, 2},
        {1, 16384, 1, 200000},
    };
    for (const std::vector<size_t>& plan : plans) {
        OpenedBytes file(bytes);
        DescriptorBuffer buffer(file.Descriptor());
        std::istream in(&buffer);
        std::string got;
        for (const size_t piece : plan) {
            if (piece == 1) {
                const int c = in.get();
                if (c != std::char_traits<char>::eof()) got += static_cast<char>(c);
                continue;
            }
            std::string part(piece, '\0');
            in.read(part.data(), static_cast<std::streamsize>(piece));
            part.resize(static_cast<size_t>(in.gcount()));
            got += part;
        }
        size_t asked = 0;
        for (const size_t piece : plan) asked += piece;
        EXPECT_EQ(got, bytes.substr(0, asked));
    }
}

// Readers that jump about the file (a TIFF value far past its directories) read through a byte
// source: its size and its reads at any offset, after buffered reads, are the file's.
TEST(DescriptorBuffer, SeeksForAByteSource) {
    const std::string bytes = Pattern(100000);
    OpenedBytes file(bytes);
    DescriptorBuffer buffer(file.Descriptor());
    std::istream in(&buffer);
    std::string head(10, '\0');
    in.read(head.data(), 10);
    EXPECT_EQ(in.tellg(), 10);
    TByteSource source(in);
    EXPECT_EQ(source.Size(), bytes.size());
    std::string got;
    for (const uint64_t offset : {uint64_t{90000}, uint64_t{5}, uint64_t{16384}, uint64_t{99990}}) {
        EXPECT_EQ(source.ReadAt(offset, 20, got), offset + 20 <= bytes.size()) << offset;
        EXPECT_EQ(got, bytes.substr(offset, 20)) << offset;
    }
}

// The load looks at the first bytes, a byte source seeks to the end for the size and back: the
// first bytes come from the buffer then, not from the file a second time. A move to bytes never
// buffered reads them.
TEST(DescriptorBuffer, TheFirstBytesAreReadOnceWhenTheSizeIsAskedBetween) {
    const std::string bytes = Pattern(100000);
    OpenedBytes file(bytes);
    DescriptorBuffer buffer(file.Descriptor());
    std::istream in(&buffer);
    std::string head(64, '\0');
    in.read(head.data(), 64);
    file.Overwrite(0, "changed");
    file.Overwrite(50000, "changed");
    TByteSource source(in);
    std::string got;
    EXPECT_TRUE(source.ReadAt(0, 64, got));
    EXPECT_EQ(got, head);
    EXPECT_TRUE(source.ReadAt(50000, 7, got));
    EXPECT_EQ(got, "changed");
    // After reads elsewhere, the metadata at the start read whole (a raw file's TIFF stream)
    // takes its first piece from the buffer and reads only the rest.
    file.Overwrite(0, "again");
    file.Overwrite(20000, "fresh");
    EXPECT_TRUE(source.ReadAt(90000, 10, got));
    EXPECT_TRUE(source.ReadAt(0, 40000, got));
    EXPECT_EQ(got.substr(0, 64), head);
    EXPECT_EQ(got.substr(20000, 5), "fresh");
}

// Seeks anywhere and reads of any size, in and out of the pieces kept, give the file's bytes.
TEST(DescriptorBuffer, RandomSeeksAndReadsGiveTheFilesBytes) {
    const std::string bytes = Pattern(200000);
    OpenedBytes file(bytes);
    DescriptorBuffer buffer(file.Descriptor());
    std::istream in(&buffer);
    std::mt19937 random(28);
    for (int i = 0; i < 2000; ++i) {
        const auto offset = static_cast<std::streamoff>(random() % 3 == 0 ? random() % 20000 : random() % 210000);
        const size_t count = random() % 2 == 0 ? random() % 64 : random() % 50000;
        in.clear();
        in.seekg(offset);
        std::string part(count, '\0');
        in.read(part.data(), static_cast<std::streamsize>(count));
        part.resize(static_cast<size_t>(in.gcount()));
        const std::string expected =
            static_cast<size_t>(offset) < bytes.size() ? bytes.substr(static_cast<size_t>(offset), count) : "";
        ASSERT_EQ(part, expected) << "read " << i << ": " << count << " bytes at " << offset;
    }
}

// A reader that reads on where it stopped gets a piece ahead; one that jumps gets what it asks
// for and no more, wherever it jumps, except at the file's start, which is kept as a piece.
TEST(DescriptorBuffer, ReadsAheadOnlyForAReaderThatReadsOn) {
    const std::string bytes = Pattern(200000);
    OpenedBytes file(bytes);
    DescriptorBuffer buffer(file.Descriptor());
    std::istream in(&buffer);
    const auto read = [&](size_t count) {
        std::string part(count, '\0');
        in.read(part.data(), static_cast<std::streamsize>(count));
        return part;
    };
    const auto jumpAndRead = [&](std::streamoff offset, size_t count) {
        in.seekg(offset);
        return read(count);
    };
    EXPECT_EQ(jumpAndRead(0, 8), bytes.substr(0, 8));
    EXPECT_EQ(buffer.BytesRead(), 16384);
    EXPECT_EQ(jumpAndRead(100000, 8), bytes.substr(100000, 8));
    EXPECT_EQ(jumpAndRead(100100, 20), bytes.substr(100100, 20));
    EXPECT_EQ(static_cast<std::streamoff>(in.tellg()), 100120);
    EXPECT_EQ(buffer.BytesRead(), 16384 + 8 + 20);
    EXPECT_EQ(read(4), bytes.substr(100120, 4));  // reading on
    EXPECT_EQ(buffer.BytesRead(), 16384 + 8 + 20 + 16384);
    EXPECT_EQ(jumpAndRead(100130, 10), bytes.substr(100130, 10));  // inside the piece read
    EXPECT_EQ(jumpAndRead(3, 5), bytes.substr(3, 5));              // back at the start
    EXPECT_EQ(buffer.BytesRead(), 16384 + 8 + 20 + 16384);
    in.seekg(150000);
    EXPECT_EQ(in.get(), static_cast<unsigned char>(bytes[150000]));  // a byte at a time reads on
    EXPECT_EQ(buffer.BytesRead(), 16384 + 8 + 20 + 16384 + 16384);
}

std::string BigEndian32(uint32_t value) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

std::string LittleEndian32(uint32_t value) {
    std::string bytes;
    for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

const std::string kXmp = "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>";
constexpr int kPixelChunks = 400;
constexpr size_t kPixelChunkBytes = 8192;

// PNG chunks as the walk sees them (their CRCs are not checked): pixel chunks, then the XMP.
std::string PngAfterPixels() {
    const auto chunk = [](std::string_view type, const std::string& data) {
        return BigEndian32(static_cast<uint32_t>(data.size())) + std::string(type) + data + std::string(4, '\0');
    };
    std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", std::string(13, '\1'));
    for (int i = 0; i < kPixelChunks; ++i) png += chunk("IDAT", std::string(kPixelChunkBytes, 'p'));
    return png + chunk("iTXt", std::string("XML:com.adobe.xmp\0\0\0\0\0", 22) + kXmp) + chunk("IEND", "");
}

// A lossless WebP picture's frame chunk, then the XMP chunk.
std::string WebPAfterPixels() {
    const auto chunk = [](std::string_view type, const std::string& data) {
        return std::string(type) + LittleEndian32(static_cast<uint32_t>(data.size())) + data +
               std::string(data.size() % 2, '\0');
    };
    const std::string canvas = std::string("\x04\0\0\0", 4) + std::string("\x07\0\0\x07\0\0", 6);
    const std::string chunks =
        chunk("VP8X", canvas) + chunk("VP8L", std::string(kPixelChunks * kPixelChunkBytes, 'p')) + chunk("XMP ", kXmp);
    return "RIFF" + LittleEndian32(static_cast<uint32_t>(4 + chunks.size())) + "WEBP" + chunks;
}

// A JPEG XL container whose codestream is cut into many boxes, then the XMP box.
std::string JxlAfterPixels() {
    const auto box = [](std::string_view type, const std::string& data) {
        return BigEndian32(static_cast<uint32_t>(8 + data.size())) + std::string(type) + data;
    };
    std::string jxl = box("JXL ", "\r\n\x87\n") + box("ftyp", std::string("jxl \0\0\0\0jxl ", 12));
    for (int i = 0; i < kPixelChunks; ++i)
        jxl += box("jxlp", BigEndian32(i + 1 == kPixelChunks ? 0x80000000u | static_cast<uint32_t>(i) : i) +
                               std::string(kPixelChunkBytes, 'p'));
    return jxl + box("xml ", kXmp);
}

// The metadata walk of a large picture reads the headers of the chunks or boxes that hold its
// pixels, not the pixels: each header on its own, not a piece of the pixels after it.
TEST(DescriptorBuffer, AContainersWalkReadsThePixelChunksHeadersOnly) {
    struct TCase {
        const char* Kind;
        std::string Bytes;
        TContainerMetadata (*Read)(TByteSource&);
        int64_t HeaderBytes;  // what the walk reads of a chunk's or box's header
    };
    const TCase cases[] = {
        {"PNG", PngAfterPixels(), ReadPng, 8},
        {"WebP", WebPAfterPixels(), ReadWebP, 8},
        {"JPEG XL", JxlAfterPixels(), ReadJxl, 32},
    };
    for (const TCase& each : cases) {
        OpenedBytes file(each.Bytes);
        DescriptorBuffer buffer(file.Descriptor());
        std::istream in(&buffer);
        TByteSource source(in);
        const TContainerMetadata metadata = each.Read(source);
        ASSERT_EQ(metadata.XmpPackets.size(), 1u) << each.Kind;
        EXPECT_EQ(metadata.XmpPackets[0], kXmp) << each.Kind;
        const int64_t headers = int64_t{kPixelChunks + 2} * each.HeaderBytes;
        EXPECT_LE(buffer.BytesRead(), 16384 + headers + 1024 + static_cast<int64_t>(kXmp.size()))
            << each.Kind << ", a file of " << each.Bytes.size() << " bytes";
    }
}

TEST(DescriptorBuffer, AnUnreadableDescriptorIsAnEmptyFile) {
    DescriptorBuffer buffer(-1);
    std::istream in(&buffer);
    std::string part(10, '\0');
    in.read(part.data(), 10);
    EXPECT_EQ(in.gcount(), 0);
    EXPECT_TRUE(in.eof());
}

// The reader looks at the first bytes, goes back to the start, and a container's reader jumps
// from box to box: every seek, inside the bytes buffered or outside them, lands on the right byte.
TEST(DescriptorBuffer, SeeksLandOnTheRightByte) {
    const std::string bytes = Pattern(100000);
    OpenedBytes file(bytes);
    DescriptorBuffer buffer(file.Descriptor());
    std::istream in(&buffer);
    const auto readAt = [&](std::streamoff offset, size_t count) {
        in.clear();
        in.seekg(offset);
        EXPECT_EQ(static_cast<std::streamoff>(in.tellg()), offset);
        std::string part(count, '\0');
        in.read(part.data(), static_cast<std::streamsize>(count));
        part.resize(static_cast<size_t>(in.gcount()));
        return part;
    };
    EXPECT_EQ(readAt(0, 64), bytes.substr(0, 64));
    EXPECT_EQ(readAt(0, 2), bytes.substr(0, 2));              // back inside the buffer
    EXPECT_EQ(readAt(90000, 100), bytes.substr(90000, 100));  // far ahead
    EXPECT_EQ(readAt(10, 40000), bytes.substr(10, 40000));    // back, more than a buffer
    EXPECT_EQ(static_cast<std::streamoff>(in.tellg()), 40010);
    EXPECT_EQ(readAt(99990, 100), bytes.substr(99990));  // cut at the end
    in.clear();
    in.seekg(-5, std::ios::end);
    EXPECT_EQ(static_cast<std::streamoff>(in.tellg()), 99995);
    in.seekg(2, std::ios::cur);
    EXPECT_EQ(in.get(), static_cast<unsigned char>(bytes[99997]));
    in.seekg(-1, std::ios::beg);
    EXPECT_TRUE(in.fail());
}

}  // namespace
}  // namespace ivel
