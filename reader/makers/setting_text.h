#pragma once
// Piece-picking on rendered value texts ("10, 20, 30") and the setting lines the Canon
// decoders build from them. Pieces are counted from 1 and keep the blank after each comma.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "reader/exif/tag_entry.h"

namespace ivel {

// The part before the first Sep; all of Text when Sep does not occur (or is empty).
std::string TextBefore(const std::string& text, const std::string& sep);
// The part after the first Sep; empty when Sep does not occur, all of Text when Sep is empty.
std::string TextAfter(const std::string& text, const std::string& sep);
// Piece N (N of 1 or less: the first); empty when there are fewer than N pieces.
std::string NthField(const std::string& text, const std::string& sep, int n);
// The same piece viewed where it lies in the text.
std::string_view NthFieldView(std::string_view text, std::string_view sep, int n);
// How often Sep occurs (0 for an empty Sep).
int CountSeparators(const std::string& text, const std::string& sep);
// Piece K + 1 translated through the decode list.
std::string ListField(const std::string& text, int k, const std::string& list);

// The pieces of a rendered array ("10, 20, 30"), found in one pass: At(N) is NthField(text,
// ",", N) for N up to kMost, which is as far as the setting tables read (pieces further on
// are not kept, and read as empty). The text must outlive the pieces.
class ArrayPieces {
public:
    static constexpr std::size_t kMost = 33;

    explicit ArrayPieces(std::string_view text);
    std::string_view At(int n) const;

private:
    std::array<std::string_view, kMost> pieces_{};
    std::size_t count_ = 0;
};

// The settings below are written onto the end of an array's lines: each is CR LF, the label,
// " = " and the value, and is also added to `added` as an entry of its own. The labels are
// texts of static storage (a decoder table's): the named entries view them.

// The value as it stands; nothing (and no entry) when it is blank.
void AppendSetting(std::string& lines, const char* label, std::string_view value, TAddedEntries& added);
// Piece K as it stands; nothing (and no entry) when the piece is blank.
void AppendNumberSetting(std::string& lines, const ArrayPieces& pieces, const char* label, int k, TAddedEntries& added);
// Piece K + 1 translated through the list; nothing (and no entry) when the list has no text for it.
void AppendListSetting(std::string& lines, const ArrayPieces& pieces, const char* label, int k, std::string_view list,
                       TAddedEntries& added);
// A custom function's setting number translated through the list.
void AppendCustomFunction(std::string& lines, const char* label, int number, std::string_view list,
                          TAddedEntries& added);

}  // namespace ivel
