#pragma once
// The reader's internal failure signal. It is raised by bounded reads and by decoders
// that cannot understand their input, and caught at the fixed points the reader defines
// (per sub-directory, per maker-note walk, per file load); it never leaves the reader.
#include <stdexcept>
#include <string>

namespace ivel {

class ReaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An error whose reason has been kept already (TimgData::Warnings), raised on by a walk for its
// caller to end its own work: the fixed point that catches it keeps no second reason.
class ReasonKeptError : public ReaderError {
public:
    using ReaderError::ReaderError;
};

}  // namespace ivel
