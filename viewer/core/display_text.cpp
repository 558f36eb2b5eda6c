#include "viewer/core/display_text.h"

#include <array>
#include <cstdint>

#include "viewer/core/byte_runs.h"

namespace ivel {

namespace {

// 0x80..0x9F of Windows-1252; the undefined bytes map to the C1 control of that number.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The UTF-8 sequence starting at bytes[at]: its length (0 when it is not well-formed) and
// the character it stands for.
struct Utf8Sequence {
    size_t length = 0;
    char32_t code = 0;
};

Utf8Sequence Utf8SequenceAt(std::string_view bytes, size_t at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x80) return {1, byte};
    size_t length = 0;
    uint32_t lowest = 0;
    uint32_t code = 0;
    if (byte >= 0xC2 && byte <= 0xDF) {
        length = 2, lowest = 0x80, code = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        length = 3, lowest = 0x800, code = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        length = 4, lowest = 0x10000, code = byte & 0x07;
    } else {
        return {};
    }
    if (length > bytes.size() - at) return {};
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if (!IsContinuation(next)) return {};
        code = (code << 6) | (next & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF) return {};
    if (code >= 0xD800 && code <= 0xDFFF) return {};
    return {length, code};
}

}  // namespace

size_t Utf8SequenceLength(std::string_view bytes, size_t at) { return Utf8SequenceAt(bytes, at).length; }

bool IsValidUtf8(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const size_t length = Utf8SequenceAt(bytes, at).length;
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::u16string Windows1252ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool high = byte >= 0x80 && byte <= 0x9F;
        text += high ? kWindows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
        return;
    }
    out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
}

std::u16string DisplayUtf16(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) return Windows1252ToUtf16(bytes);
    std::u16string text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const Utf8Sequence sequence = Utf8SequenceAt(bytes, at);
        AppendUtf16(text, sequence.code);
        at += sequence.length;
    }
    return text;
}

namespace {

bool NeedsEscape(unsigned char byte) { return byte < 0x20 || byte == 0x7F || byte == '\\'; }

void AppendEscape(std::string& out, unsigned char byte) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    switch (byte) {
        case '\\': out += "\\\\"; return;
        case '\r': out += "\\r"; return;
        case '\n': out += "\\n"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

void AppendCodePointUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendWindows1252Byte(std::string& out, unsigned char byte) {
    const bool high = byte >= 0x80 && byte <= 0x9F;
    AppendCodePointUtf8(out, high ? kWindows1252High[byte - 0x80] : char32_t(byte));
}

// Appends bytes, escaped when escape is set, as UTF-8: unchanged when valid, else from
// Windows-1252. Escaping replaces single ASCII bytes by ASCII, so it never changes whether
// the text is valid UTF-8, and validity can be judged on the bytes as they are.
void AppendConverted(std::string& out, std::string_view bytes, bool escape) {
    // Nearly every line is printable ASCII throughout and is copied as it is in one go. The
    // ASCII before the first other byte is valid UTF-8 whatever follows, so the validity of
    // the whole is that of the rest.
    size_t at = PrintableAsciiRunEnd(bytes, 0);
    if (at == bytes.size()) {
        out += bytes;
        return;
    }
    const bool utf8 = IsValidUtf8(bytes.substr(at));
    size_t from = 0;
    while (at < bytes.size()) {
        // Runs of printable ASCII, nearly all of every line, are copied as they are.
        at = PrintableAsciiRunEnd(bytes, at);
        if (at == bytes.size()) break;
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const bool escaped = escape && NeedsEscape(byte);
        if (escaped || (!utf8 && byte >= 0x80)) {
            out.append(bytes.data() + from, at - from);
            if (escaped) {
                AppendEscape(out, byte);
            } else {
                AppendWindows1252Byte(out, byte);
            }
            from = at + 1;
        }
        ++at;
    }
    out.append(bytes.data() + from, bytes.size() - from);
}

}  // namespace

std::string EscapeControlBytes(std::string_view bytes) {
    std::string escaped;
    escaped.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            AppendEscape(escaped, byte);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void AppendDisplayUtf8(std::string& out, std::string_view bytes) { AppendConverted(out, bytes, false); }

void AppendDisplayUtf8(std::string& out, std::string_view bytes, bool utf8) {
    if (utf8) {
        out += bytes;
        return;
    }
    for (const char c : bytes) AppendWindows1252Byte(out, static_cast<unsigned char>(c));
}

void AppendEscapedDisplayUtf8(std::string& out, std::string_view bytes) { AppendConverted(out, bytes, true); }

}  // namespace ivel
