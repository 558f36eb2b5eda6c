#pragma once
// Text values as files hold them: bytes up to a terminator, UTF-16 code units as UTF-8, and
// the character-code prefix of a user comment.
#include <string>
#include <string_view>

namespace ivel {

// The bytes before the first zero byte; all of them when there is none.
std::string_view UpToFirstZero(std::string_view bytes);

// UTF-16 code units (two bytes each, in the given order) as UTF-8, up to the first zero code
// unit; a code unit that pairs with nothing becomes U+FFFD, and an odd last byte is left out.
std::string Utf16Text(std::string_view bytes, bool bigEndian);

// A user comment's text: the bytes after its 8-byte character-code prefix, UTF-16 in the
// file's byte order when the prefix names Unicode, up to the first terminator, without the
// blanks and control characters at either end.
std::string UserCommentText(std::string_view raw, bool bigEndian);

}  // namespace ivel
