#pragma once
// Where the crop factors of camera bodies come from: a database the caller has, passed in, so
// that the reader itself needs none.
#include <string_view>

namespace ivel {

class TCropFactors {
public:
    virtual ~TCropFactors() = default;
    // The body's crop factor (the 35 mm frame's diagonal over its sensor's), by the Make and
    // Model a file gives; 0 for a body it does not know.
    virtual double CropFactorOf(std::string_view make, std::string_view model) const = 0;
};

}  // namespace ivel
