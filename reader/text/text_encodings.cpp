// Text values as files hold them.
#include "reader/text/text_encodings.h"

#include <cstdint>

#include "reader/exif/render.h"

namespace ivel {

namespace {

constexpr size_t kCommentPrefixLength = 8;
// The explicit length keeps the final zero byte in the view; measured from the literal alone it
// would be 7 bytes and never equal an 8-byte prefix.
constexpr std::string_view kUnicodePrefix("UNICODE\0", kCommentPrefixLength);
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The lead byte tells the sequence length and each later byte carries six bits: U+20AC becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    const auto byte = [&out](uint32_t value) { out.push_back(static_cast<char>(value)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string_view UpToFirstZero(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

std::string Utf16Text(std::string_view bytes, bool bigEndian) {
    const size_t units = bytes.size() / 2;
    // Needs i < units. The bytes go through unsigned char so that one above 127 is not
    // sign-extended into the upper bits.
    const auto unitAt = [&](size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? char32_t{first} << 8 | second : char32_t{second} << 8 | first;
    };
    std::string text;
    text.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (unit == 0) break;
        if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unitAt(i + 1))) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            // The low half is used up; visited again, it would add a U+FFFD.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(text, kReplacementCharacter);
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

std::string UserCommentText(std::string_view raw, bool bigEndian) {
    if (raw.size() <= kCommentPrefixLength) return std::string();
    const std::string_view body = raw.substr(kCommentPrefixLength);
    // The copy is made within this statement, while the temporary UTF-16 result still exists.
    if (raw.substr(0, kCommentPrefixLength) == kUnicodePrefix)
        return std::string(TrimmedView(Utf16Text(body, bigEndian)));
    // Any other prefix lands here unexamined, and the body's bytes are kept without conversion.
    return std::string(TrimmedView(UpToFirstZero(body)));
}

}  // namespace ivel
