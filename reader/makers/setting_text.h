#pragma once
// Piece-picking on rendered value texts ("10, 20, 30") and the setting lines the Canon
// decoders build from them. Pieces are counted from 1 and keep the blank after each comma.
#include <string>

namespace ivel {

class TImageInfo;

// The part before the first Sep; all of Text when Sep does not occur (or is empty).
std::string TextBefore(const std::string& text, const std::string& sep);
// The part after the first Sep; empty when Sep does not occur, all of Text when Sep is empty.
std::string TextAfter(const std::string& text, const std::string& sep);
// Piece N (N of 1 or less: the first); empty when there are fewer than N pieces.
std::string NthField(const std::string& text, const std::string& sep, int n);
// How often Sep occurs (0 for an empty Sep).
int CountSeparators(const std::string& text, const std::string& sep);
// Piece K + 1 translated through the decode list.
std::string ListField(const std::string& text, int k, const std::string& list);

// CR LF, the label, " = " and the value.
std::string SettingLine(const std::string& label, const std::string& value);

// The labels are texts of static storage (a decoder table's): the named entries view them.

// The setting line of piece K as it stands, with a named entry for it; empty (and no entry)
// when the piece is blank.
std::string NumberSettingLine(const std::string& text, const char* label, int k, TImageInfo& reader);
// The setting line of piece K + 1 translated through the list, with a named entry; empty (and
// no entry) when the list has no text for it.
std::string ListSettingLine(const std::string& text, const char* label, int k, const std::string& list,
                            TImageInfo& reader);
// The setting line of a custom function's setting number translated through the list.
std::string CustomFunctionLine(const char* label, int number, const std::string& list, TImageInfo& reader);

}  // namespace ivel
