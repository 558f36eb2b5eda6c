#pragma once
// Reasons a walk stopped early: how they are worded and kept on the file-level reader.
#include <cstdint>
#include <exception>
#include <string>

#include "reader/diagnostics.h"

namespace ivel {

// "<place>: <what went wrong>", the error's text starting in lower case.
std::string StopReason(const std::string& place, const std::exception& error);
// The same for a reason a walk has as text.
std::string StopReason(const std::string& place, std::string what);

}  // namespace ivel
