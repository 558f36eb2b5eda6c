// Container fixtures for the reader tests.
#include "container_fixtures.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

#include "fixtures.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"

namespace ivel::fixtures {

namespace {

// Builds PNG and RIFF/WebP files in memory as byte strings, from the inside out: a chunk builder
// puts type, length and any checksum or padding around its data, and a file builder joins finished
// chunks behind a signature. Chunks stay in the caller's order. CameraFactsOf works the other way,
// passing a TIFF stream through the reader so that tests can compare the fields it finds.
const NumberWriter kBigEndian{true};
const NumberWriter kLittleEndian{false};

}  // namespace

std::string PngChunk(std::string_view type, const std::string& data) {
    std::string typeAndData = std::string(type) + data;
    // The CRC covers type and data but not the length, which counts the data alone.
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
    return kBigEndian.U32(static_cast<uint32_t>(data.size())) + typeAndData +
           kBigEndian.U32(static_cast<uint32_t>(crc));
}

std::string PngHeaderChunk(uint32_t width, uint32_t height) {
    // The explicit 5 keeps the zero bytes, at which a plain literal would end.
    return PngChunk("IHDR", kBigEndian.U32(width) + kBigEndian.U32(height) + std::string("\x08\x00\x00\x00\x00", 5));
}

std::string PngFile(const std::vector<std::string>& chunks, uint32_t width, uint32_t height) {
    std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + PngHeaderChunk(width, height);
    for (const std::string& chunk : chunks) png += chunk;
    // Each row is a filter byte and one byte per pixel, so 8 by 8 deflates 72 zeros.
    return png + PngChunk("IDAT", Deflated(std::string(static_cast<size_t>(width + 1) * height, '\0'))) +
           PngChunk("IEND", "");
}

std::string PngText(const std::string& keyword, const std::string& text) {
    return PngChunk("tEXt", keyword + '\0' + text);
}

std::string PngCompressedText(const std::string& keyword, const std::string& text) {
    return PngChunk("zTXt", keyword + '\0' + '\0' + Deflated(text));
}

std::string PngInternationalText(const std::string& keyword, const std::string& text, bool compressed) {
    // After the keyword's terminator come the flag, method 0, and the terminators of the empty
    // language and translated keyword.
    const std::string fields = keyword + '\0' + (compressed ? '\1' : '\0') + '\0' + '\0' + '\0';
    return PngChunk("iTXt", fields + (compressed ? Deflated(text) : text));
}

std::string Deflated(const std::string& bytes) {
    // Starts as the worst-case size; compress2 replaces it with the bytes written, to which the
    // buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("could not deflate");
    out.resize(size);
    return out;
}

std::string HexProfile(const std::string& name, const std::string& bytes) {
    char length[16];
    std::snprintf(length, sizeof length, "%8zu", bytes.size());
    std::string text = "\n" + name + "\n" + length + "\n";
    static constexpr char kDigits[] = "0123456789abcdef";
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Unsigned, so that a byte from 0x80 up can't give a negative index.
        const auto byte = static_cast<uint8_t>(bytes[i]);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
        // 36 bytes make 72 digits; a length that is a multiple of 36 therefore ends in two
        // newlines.
        if (i % 36 == 35) text += '\n';
    }
    return text + "\n";
}

std::string RiffChunk(std::string_view type, const std::string& data) {
    std::string chunk = std::string(type) + kLittleEndian.U32(static_cast<uint32_t>(data.size())) + data;
    // The pad byte stays out of the size field: 3 data bytes give size 3 in a 12-byte chunk.
    if (data.size() % 2 != 0) chunk += '\0';
    return chunk;
}

std::string WebPFile(const std::vector<std::string>& chunks) {
    std::string body = "WEBP";
    for (const std::string& chunk : chunks) body += chunk;
    // Counts "WEBP" too, so it is 4 without chunks.
    return "RIFF" + kLittleEndian.U32(static_cast<uint32_t>(body.size())) + body;
}

bool operator==(const TCameraFacts& a, const TCameraFacts& b) {
    return a.Make == b.Make && a.Model == b.Model && a.DateTimeOriginal == b.DateTimeOriginal;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TCameraFacts.
void PrintTo(const TCameraFacts& facts, std::ostream* out) {
    *out << '"' << facts.Make << "\", \"" << facts.Model << "\", \"" << facts.DateTimeOriginal << '"';
}

TCameraFacts CameraFactsOf(const std::string& tiff) {
    TimgData img(TBuildMode::RenderAndStore);
    img.LoadImageBytes("stream.jpg", JpegFile({ExifSegment(tiff)}));
    // Without EXIF the facts are three empty strings.
    if (img.ExifInfo == nullptr) return {};
    return {img.ExifInfo->ValueByName("Make"), img.ExifInfo->ValueByName("Model"),
            img.ExifInfo->ValueByName("DateTimeOriginal")};
}

bool HasWarning(const TContainerMetadata& metadata, const std::string& words) {
    for (const std::string& warning : metadata.Warnings)
        if (warning.find(words) != std::string::npos) return true;
    return false;
}

}  // namespace ivel::fixtures
