// Samsung maker-note decoders.
#include "reader/makers/samsung_decoders.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reader/exif/value_numbers.h"
#include "reader/makers/lens_text.h"

namespace ivel {

namespace {

// The bodies that take NX lenses: the NX cameras and the Galaxy NX. A phone's lens type is no
// NX lens.
bool TakesNXLenses(std::string_view model) { return model.starts_with("NX") || model.starts_with("EK-GN"); }

}  // namespace

std::string DecodeSamsungLensType(const TTagValue& value, TAddedEntries& added) {
    const std::optional<uint32_t> id = SingleUnsigned(value);
    if (!id || *id == 0 || !TakesNXLenses(value.CameraModel)) return DefaultText(value);
    std::string name = LensIdText(TLensSystem::SamsungNX, *id);
    added.push_back({"Lens ID", name, kAscii});
    return name;
}

}  // namespace ivel
