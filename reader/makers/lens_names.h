#pragma once
// The names of the common lenses of each mount, by the number the camera writes for the lens.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ivel {

// The number spaces lenses are named in (Canon RF: the RF lens type of the file information). A Nikon F lens is known
// by eight bytes of its lens data (NikonFLensKey); an Olympus-style Micro Four Thirds lens by its maker, model and
// sub-model bytes (MicroFourThirdsLensKey); a Pentax K lens by its series and number
// (PentaxLensKey); the others by the one number their makers write.
enum class TLensSystem { Canon, CanonRF, NikonF, NikonZ, SonyA, SonyE, FujifilmX, MicroFourThirds, PentaxK, SamsungNX };

struct TLensName {
    uint64_t Id = 0;
    std::string_view Name{};
};

// The rows of one system, in ascending order of their numbers.
std::span<const TLensName> LensNames(TLensSystem system);
// The name of the lens with that number; empty when the table does not know it.
std::string_view LensNameOf(TLensSystem system, uint64_t id);

// Nikon F: the lens ID number, f-stops, shortest and longest focal length, apertures at both,
// MCU version and lens type bytes, first byte highest.
constexpr uint64_t NikonFLensKey(std::span<const uint8_t, 8> bytes) {
    uint64_t key = 0;
    for (const uint8_t byte : bytes) key = key << 8 | byte;
    return key;
}
// The Nikon F lens of that key; else the one lens whose key differs from it only in the f-stops
// byte (the number of aperture stops, which the lens's other bytes already tell); empty when
// there is none or more than one.
std::string_view NikonFLensNameOf(uint64_t key);
constexpr uint64_t MicroFourThirdsLensKey(uint8_t maker, uint8_t model, uint8_t subModel) {
    return uint64_t{maker} << 16 | uint64_t{model} << 8 | subModel;
}
constexpr uint64_t PentaxLensKey(uint8_t series, uint8_t number) { return uint64_t{series} << 8 | number; }

// Fujifilm X lenses have no table: the cameras write the lens as text (EXIF LensModel).
inline constexpr std::size_t kCanonLensNames = 211;
inline constexpr std::size_t kCanonRFLensNames = 46;
inline constexpr std::size_t kNikonFLensNames = 25;
inline constexpr std::size_t kNikonZLensNames = 28;
inline constexpr std::size_t kSonyALensNames = 99;
inline constexpr std::size_t kSonyELensNames = 100;
inline constexpr std::size_t kMicroFourThirdsLensNames = 66;
inline constexpr std::size_t kPentaxKLensNames = 65;
inline constexpr std::size_t kSamsungNXLensNames = 17;

std::span<const TLensName> CanonLensNames();
std::span<const TLensName> CanonRFLensNames();
std::span<const TLensName> NikonFLensNames();
std::span<const TLensName> NikonZLensNames();
std::span<const TLensName> SonyALensNames();
std::span<const TLensName> SonyELensNames();
std::span<const TLensName> MicroFourThirdsLensNames();
std::span<const TLensName> PentaxKLensNames();
std::span<const TLensName> SamsungNXLensNames();

}  // namespace ivel
