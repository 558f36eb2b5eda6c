#pragma once
// Crafted container files for the container readers' tests: PNG chunks (compressed text and
// raw profiles too), RIFF chunks, and a way to read a TIFF stream's camera facts through the
// reader's own directory walk.
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel::fixtures {

// A PNG chunk: big-endian length, type, data and its CRC.
std::string PngChunk(std::string_view type, const std::string& data);
// IHDR of an 8-bit grey picture of that size.
std::string PngHeaderChunk(uint32_t width, uint32_t height);
// The PNG signature, IHDR, the chunks given, a small IDAT and IEND.
std::string PngFile(const std::vector<std::string>& chunks, uint32_t width = 8, uint32_t height = 8);
// Text chunks: tEXt (keyword, 0, text), zTXt (keyword, 0, 0, deflated text) and iTXt (keyword,
// 0, flag, 0, no language, no translated keyword, text deflated when compressed is set).
std::string PngText(const std::string& keyword, const std::string& text);
std::string PngCompressedText(const std::string& keyword, const std::string& text);
std::string PngInternationalText(const std::string& keyword, const std::string& text, bool compressed);

// zlib-wrapped deflate data of bytes.
std::string Deflated(const std::string& bytes);
// A raw profile as picture tools write one: newline, name, newline, the length right-aligned in
// 8 columns, newline, then 72 hex digits a line.
std::string HexProfile(const std::string& name, const std::string& bytes);

// A RIFF chunk: type, little-endian size, data and a pad byte when the size is odd.
std::string RiffChunk(std::string_view type, const std::string& data);
// "RIFF", the size of what follows, "WEBP" and the chunks.
std::string WebPFile(const std::vector<std::string>& chunks);

// Runs a container reader over bytes held in memory.
template <typename Reader>
TContainerMetadata ReadBytes(Reader reader, const std::string& bytes) {
    std::istringstream in(bytes);
    TByteSource source(in);
    return reader(source);
}

// What the reader's own directory walk makes of a TIFF stream.
struct TCameraFacts {
    std::string Make;
    std::string Model;
    std::string DateTimeOriginal;
};
bool operator==(const TCameraFacts& a, const TCameraFacts& b);
void PrintTo(const TCameraFacts& facts, std::ostream* out);
TCameraFacts CameraFactsOf(const std::string& tiff);

// Some reason kept holds these words.
bool HasWarning(const TContainerMetadata& metadata, const std::string& words);

}  // namespace ivel::fixtures
