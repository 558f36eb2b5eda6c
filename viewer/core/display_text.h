#pragma once
// Turning the reader's 8-bit texts into text for the screen and for ivel-dump.
// The reader passes file bytes through unchanged: most are UTF-8, but older cameras and
// the reader's own tables write Windows-1252, so a text that is not valid UTF-8 is read
// as Windows-1252. Every byte maps to some character, so nothing is ever lost or replaced.
#include <string>
#include <string_view>

namespace ivel {

// True when bytes is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 sequence at bytes[at] (at < bytes.size()), or 0 when
// there is none there.
size_t Utf8SequenceLength(std::string_view bytes, size_t at);

// Windows-1252 decoding to UTF-16; the five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 control characters of the same number.
std::u16string Windows1252ToUtf16(std::string_view bytes);

// One character in UTF-16: itself, or a surrogate pair beyond U+FFFF.
void AppendUtf16(std::u16string& out, char32_t code);

// The display text in UTF-16: valid UTF-8 as such (a leading byte-order mark kept like every
// other character), anything else as Windows-1252.
std::u16string DisplayUtf16(std::string_view bytes);

// The dump's line escaping: backslash, CR, LF and TAB as \\ \r \n \t, every other byte
// below 0x20 and 0x7F as \xNN (upper-case hexadecimal); all other bytes stay.
std::string EscapeControlBytes(std::string_view bytes);

// The display text in UTF-8, appended to out without the detour through UTF-16.
void AppendDisplayUtf8(std::string& out, std::string_view bytes);
// The same for bytes whose encoding the caller has decided (a part of a longer text, read as
// the whole is): as they are when utf8 is set (they must then be valid), else from Windows-1252.
void AppendDisplayUtf8(std::string& out, std::string_view bytes, bool utf8);

// The display text of EscapeControlBytes(bytes) in UTF-8, appended to out: the dump's printed line.
void AppendEscapedDisplayUtf8(std::string& out, std::string_view bytes);

}  // namespace ivel
