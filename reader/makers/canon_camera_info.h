#pragma once
// Canon's camera information (maker-note tag 0x000D): a block whose layout each body has its
// own of. Only the facts whose place is known for the body are read.
#include <string>
#include <string_view>

namespace ivel {

// The camera's temperature the block holds for that Model text ("Canon EOS 7D"), as "23 C";
// empty for a body whose layout is not known or a block cut short.
std::string CanonCameraTemperatureText(std::string_view block, std::string_view model);

}  // namespace ivel
