// The fuzzer's bytes become the MakerNote value of a well-formed EXIF block. The first byte
// The fuzzer's bytes become the MakerNote value of a well-formed EXIF block. The first byte
// chooses the byte order (bit 3), the EXIF version (bits 4-5) and whether the block is read
// from a JPEG or a TIFF-family file (bit 6); the second chooses the maker (its Make text), so
// every maker-note layout gets exercised; notes with a header of their own are found by it
// whatever the Make.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "fuzz/document_load.h"
#include "reader/exif/tiff_types.h"

namespace {

using ivel::kAscii;
using ivel::kLong;
using ivel::kUndefined;

struct MakerChoice {
    const char* make;
    const char* model;
};

constexpr MakerChoice kMakers[] = {
    {"NIKON CORPORATION", "NIKON D70"},
    {"OLYMPUS OPTICAL CO.,LTD", "C3040Z"},
    {"CASIO COMPUTER CO.,LTD.", "QV-3000EX"},
    {"FUJIFILM", "FinePix S2Pro"},
    {"Canon", "Canon EOS 10D"},
    {"SEIKO EPSON CORP.", "PhotoPC 3000Z"},
    {"SANYO Electric Co.,Ltd.", "SR6"},
    {"Minolta Co., Ltd.", "DiMAGE 7Hi"},
    {"Panasonic", "DMC-FZ30"},
    {"Apple", "iPhone 11 Pro"},
    {"PENTAX Corporation", "PENTAX K10D"},
    {"SAMSUNG", "SM-G973F"},
    {"DJI ", "FC220"},  // a blank more, so that it lies after its entry as every text here does
    {"EASTMAN KODAK COMPANY", "KODAK DC240 ZOOM DIGITAL CAMERA"},
    {"LEICA", "DIGILUX 2"},
    {"SIGMA", "SIGMA SD9"},
    {"SONY", "ILCE-7M3"},
    {"Leica Camera AG", "M8 Digital Camera"},
};

// The maker's index in kMakers.
constexpr size_t MakerIndex(uint8_t choice) { return choice % std::size(kMakers); }

// The nullptr entry makes BuildTiff leave the version tag out of the EXIF directory altogether.
constexpr const char* kExifVersions[4] = {"0220", "0210", "0221", nullptr};

// Appends fields in one byte order and knows nothing of offsets: the caller must work them out
// beforehand and write in that same order.
class TiffWriter {
public:
    explicit TiffWriter(bool bigEndian) : bigEndian_(bigEndian) {}
    std::string bytes;

    void Put16(uint32_t v) { PutN(v, 2); }
    void Put32(uint32_t v) { PutN(v, 4); }
    void Entry(uint16_t tag, uint16_t type, uint32_t count, uint32_t valueOrOffset) {
        Put16(tag);
        Put16(type);
        Put32(count);
        Put32(valueOrOffset);
    }
    // Four bytes fill an entry's value field exactly, so the text sits in the entry itself, needs
    // no offset and is the same in both byte orders.
    void InlineText(uint16_t tag, const char* four) {
        Put16(tag);
        Put16(kUndefined);
        Put32(4);
        bytes.append(four, 4);
    }

private:
    void PutN(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) {
            // For 0x010F in two bytes, big-endian shifts by 8 then 0 and gives 01 0F;
            // little-endian shifts by 0 then 8 and gives 0F 01.
            const int shift = bigEndian_ ? (n - 1 - i) * 8 : i * 8;
            bytes += static_cast<char>((v >> shift) & 0xFF);
        }
    }
    bool bigEndian_;
};

std::string BuildTiff(uint8_t control, uint8_t makerChoice, const std::string& makerNote) {
    const MakerChoice& maker = kMakers[MakerIndex(makerChoice)];
    const bool bigEndian = (control & 8) != 0;
    const char* exifVersion = kExifVersions[(control >> 4) & 3];
    const std::string make = std::string(maker.make) + '\0';
    const std::string model = std::string(maker.model) + '\0';

    const uint32_t ifd0 = 8, ifd0Size = 2 + 3 * 12 + 4;
    const uint32_t exifIfd = ifd0 + ifd0Size;
    const uint32_t exifEntries = exifVersion ? 2 : 1;
    const uint32_t makeAt = exifIfd + 2 + exifEntries * 12 + 4;
    const uint32_t modelAt = makeAt + static_cast<uint32_t>(make.size());
    const uint32_t noteAt = modelAt + static_cast<uint32_t>(model.size());

    TiffWriter w(bigEndian);
    w.bytes = bigEndian ? "MM" : "II";
    w.Put16(42);
    w.Put32(ifd0);
    w.Put16(3);
    w.Entry(0x010F, kAscii, static_cast<uint32_t>(make.size()), makeAt);
    w.Entry(0x0110, kAscii, static_cast<uint32_t>(model.size()), modelAt);
    w.Entry(0x8769, kLong, 1, exifIfd);
    w.Put32(0);
    w.Put16(exifEntries);
    if (exifVersion) w.InlineText(0x9000, exifVersion);
    w.Entry(0x927C, kUndefined, static_cast<uint32_t>(makerNote.size()), noteAt);
    w.Put32(0);
    w.bytes += make + model + makerNote;
    return w.bytes;
}

std::string WrapInJpeg(const std::string& tiff) {
    // The segment length counts its own two bytes and the six-byte Exif identifier, but not the
    // marker. It is written high byte first whatever the TIFF's byte order.
    const size_t segmentSize = 2 + 6 + tiff.size();
    std::string jpeg = "\xFF\xD8\xFF\xE1";
    jpeg += static_cast<char>((segmentSize >> 8) & 0xFF);
    jpeg += static_cast<char>(segmentSize & 0xFF);
    // The explicit length 6 keeps both zero bytes, which would otherwise end the string early.
    jpeg += std::string("Exif\0\0", 6) + tiff + "\xFF\xD9";
    return jpeg;
}

// Room left in one APP1 segment for the maker note after the fixed directories and texts.
constexpr size_t kMaxMakerNote = 65535 - 8 - 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size < 2) return 0;
    const uint8_t control = bytes[0];
    const uint8_t makerChoice = bytes[1];
    std::string makerNote(reinterpret_cast<const char*>(bytes + 2), size - 2);
    if (makerNote.size() > kMaxMakerNote) makerNote.resize(kMaxMakerNote);
    const std::string tiff = BuildTiff(control, makerChoice, makerNote);
    const bool asTiffFile = (control & 0x40) != 0;
    if (asTiffFile) {
        ivel::fuzzing::RunLoadSequence("x.nef", tiff);
    } else {
        ivel::fuzzing::RunLoadSequence("x.jpg", WrapInJpeg(tiff));
    }
    return 0;
}
