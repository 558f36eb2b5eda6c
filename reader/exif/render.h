#pragma once
// Turning value bytes into display text, and the special decoders of the TIFF/EXIF and GPS tables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "reader/exif/tag_entry.h"
#include "reader/exif/tiff_types.h"

namespace ivel {

// A value shown without a decoder shows its first kPrintableLength bytes (PrintableText).
inline constexpr size_t kPrintableLength = 50;
// More values than this are not shown (a long BYTE array would fill the line for nothing),
// unless the caller asks for more.
inline constexpr size_t kMaxRenderedValues = 128;

// Value rendering; integers follow the given byte order. Values are rendered one after the
// other onto the text, which never changes what is already there: a caller that keeps only
// the first `enough` bytes of the text (and has no pattern) need not have the rest rendered.
std::string RenderValue(const std::string& raw, TFieldType type, std::string_view decodeList,
                        std::string_view formatPattern, bool bigEndian, size_t enough = std::string::npos,
                        size_t maxValues = kMaxRenderedValues);
double NumericValue(const std::string& raw, TFieldType type, bool bigEndian);
int32_t BytesToInt(std::string_view bytes, bool bigEndian);

std::string MatchDecodeList(std::string_view list, const std::string& valueText);
// The same text viewed where it lies in the list, for callers that only append it.
std::string_view DecodeListText(std::string_view list, std::string_view valueText);
// The same for a value that has no blanks or control bytes at either end to trim.
std::string_view ListTextOfTrimmed(std::string_view list, std::string_view value);
// A rational's text, "num/den", written onto the end of out.
void AppendRational(std::string& out, int64_t num, int64_t den);
double ParseFraction(const std::string& text);
// The same for a text viewed where it lies.
double FractionValue(std::string_view text);
std::string PrintableText(std::string text);
// The same, done to the text where it is.
void MakePrintable(std::string& text);
// Control bytes shown as ".", the text kept whole: how a text value is shown.
void MaskControlBytes(std::string& text);

// The bytes between double quotes, as undefined and text values of maker notes are shown.
std::string Quoted(std::string_view bytes);
// The same for the bytes before the first zero byte (all of them when there is none).
std::string QuotedUpToZero(std::string_view bytes);

// Leading and trailing bytes 0..32 removed (blanks and control characters).
std::string TrimText(const std::string& text);
// The same, viewed where it lies.
std::string_view TrimmedView(std::string_view text);
// The integer value of a text (optional sign, decimal digits, surrounding blanks allowed);
// throws ReaderError when the text is not an integer.
int32_t TextToInt(const std::string& text);
// The same reading of a text viewed where it lies: false (and value untouched) where
// TextToInt throws.
bool ReadInteger(std::string_view text, int32_t& value);
// The same for any integer of up to 18 digits (every 32-bit number, signed or unsigned).
bool ReadInteger64(std::string_view text, int64_t& value);

// Decoders named in the TIFF/EXIF and GPS tables (TagDecoder signature).
std::string DecodeComponents(const TTagValue& value, TAddedEntries& added);
std::string DecodeShutterSpeed(const TTagValue& value, TAddedEntries& added);
std::string DecodeExposureTime(const TTagValue& value, TAddedEntries& added);
std::string DecodeApexAperture(const TTagValue& value, TAddedEntries& added);
std::string DecodeExposureBias(const TTagValue& value, TAddedEntries& added);
std::string DecodeLensSpecification(const TTagValue& value, TAddedEntries& added);
std::string DecodeDottedVersion(const TTagValue& value, TAddedEntries& added);
// The values of a matrix or a list of rationals as decimals.
std::string DecodeDecimals(const TTagValue& value, TAddedEntries& added);
// Shows how many bytes the value has, whatever its type.
std::string DecodeDataSize(const TTagValue& value, TAddedEntries& added);
std::string DecodeFlash(const TTagValue& value, TAddedEntries& added);
std::string DecodeUserComment(const TTagValue& value, TAddedEntries& added);
std::string DecodeXPText(const TTagValue& value, TAddedEntries& added);
std::string DecodeGpsCoordinate(const TTagValue& value, TAddedEntries& added);
std::string DecodeGpsTime(const TTagValue& value, TAddedEntries& added);

}  // namespace ivel
