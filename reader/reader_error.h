#pragma once
// The reader's internal failure signal. It is raised by the 1-based block reads of the code
// outside the walks and by renderers and decoders that cannot understand their input, and caught
// at the fixed points the reader defines (per directory, per maker-note walk, per file load); it
// never leaves the reader. The walks themselves read through values that may be absent.
#include <stdexcept>
#include <string>

namespace ivel {

class ReaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ivel
