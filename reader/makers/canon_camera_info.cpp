/*
 * Turns one byte of Canon's camera information block into a temperature entry. The byte's place
 * depends on the body, so the reader's CameraModel is looked up in a fixed table, and that model
 * must be set before the block is read. An unlisted model or a block too short for the byte gives
 * empty text, and then no entry is added.
 */
#include "reader/makers/canon_camera_info.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "reader/bytes/byte_reader.h"
#include "reader/exif/image_info.h"
#include "reader/exif/render.h"
#include "reader/makers/maker_tables.h"

namespace ivel {

namespace {

// Whole names are needed since one can begin another: "Canon EOS 5D Mark II" reads 0x19, "Canon
// EOS 5D Mark III" 0x1B.
struct TemperatureAt {
    std::string_view model;  // the Model text, whole
    uint8_t at;              // the temperature byte, 128 for 0 degrees Celsius
};

// Bodies of one generation keep the temperature at one place; each body under every name it
// is sold by.
// clang-format off
constexpr TemperatureAt kTemperatureAt[] = {
    {"Canon EOS-1D Mark III", 0x18}, {"Canon EOS-1Ds Mark III", 0x18}, {"Canon EOS 40D", 0x18},
    {"Canon EOS 450D", 0x18}, {"Canon EOS DIGITAL REBEL XSi", 0x18}, {"Canon EOS Kiss X2", 0x18},
    {"Canon EOS 1000D", 0x18}, {"Canon EOS REBEL XS", 0x18}, {"Canon EOS Kiss F", 0x18},

    {"Canon EOS-1D Mark IV", 0x19}, {"Canon EOS 5D Mark II", 0x19}, {"Canon EOS 7D", 0x19},
    {"Canon EOS 50D", 0x19}, {"Canon EOS 60D", 0x19},
    {"Canon EOS 500D", 0x19}, {"Canon EOS REBEL T1i", 0x19}, {"Canon EOS Kiss X3", 0x19},
    {"Canon EOS 550D", 0x19}, {"Canon EOS REBEL T2i", 0x19}, {"Canon EOS Kiss X4", 0x19},
    {"Canon EOS 600D", 0x19}, {"Canon EOS REBEL T3i", 0x19}, {"Canon EOS Kiss X5", 0x19},
    {"Canon EOS 1100D", 0x19}, {"Canon EOS REBEL T3", 0x19}, {"Canon EOS Kiss X50", 0x19},
    {"Canon EOS 1200D", 0x19}, {"Canon EOS REBEL T5", 0x19}, {"Canon EOS Kiss X70", 0x19},

    {"Canon EOS 5D Mark III", 0x1B}, {"Canon EOS 6D", 0x1B}, {"Canon EOS 70D", 0x1B}, {"Canon EOS 80D", 0x1B},
    {"Canon EOS 650D", 0x1B}, {"Canon EOS REBEL T4i", 0x1B}, {"Canon EOS Kiss X6i", 0x1B},
    {"Canon EOS 700D", 0x1B}, {"Canon EOS REBEL T5i", 0x1B}, {"Canon EOS Kiss X7i", 0x1B},
    {"Canon EOS 750D", 0x1B}, {"Canon EOS Kiss X8i", 0x1B}, {"Canon EOS 760D", 0x1B}, {"Canon EOS 8000D", 0x1B},
};
// clang-format on

}  // namespace

std::string CanonCameraTemperatureText(std::string_view block, std::string_view model) {
    // The table is matched by equality, so blanks around the model would make the lookup miss.
    const std::string_view name = TrimmedView(model);
    const auto* known = std::ranges::find(kTemperatureAt, name, &TemperatureAt::model);
    if (known == std::end(kTemperatureAt)) return {};
    // A single byte reads the same in either byte order, so LittleEndian has no effect here.
    const auto byte = TByteReader(block, ByteOrder::LittleEndian).U8(known->at);
    if (!byte) return {};
    // A byte of 151 gives "23 C", and 118 gives "-10 C".
    return std::to_string(int{*byte} - 128) + " C";
}

void ReadCanonCameraInfo(TImageInfo& reader, std::string_view block) {
    const std::string temperature = CanonCameraTemperatureText(block, reader.CameraModel);
    if (!temperature.empty()) reader.AddNamedEntry("Camera Temperature", temperature, kAscii);
}

}  // namespace ivel
