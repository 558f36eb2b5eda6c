#pragma once
// Reasons a walk stopped early: how they are worded and kept on the file-level reader.
#include <cstdint>
#include <exception>
#include <string>

namespace ivel {

// "<where> at position <pos>", the way every reason names the place it is about.
std::string PlaceAt(const std::string& where, int64_t pos);

// "<where> at position <pos> of the maker note at position <makerNotePosition>": a place inside
// the maker note, which itself lies at a position of the EXIF block.
std::string MakerNotePlace(const std::string& where, int64_t pos, int64_t makerNotePosition);

// "<place>: <what went wrong>", the error's text starting in lower case.
std::string StopReason(const std::string& place, const std::exception& error);

}  // namespace ivel
