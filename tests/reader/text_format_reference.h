#pragma once
// The reader's first formatter, kept beside the tests to check the faster one against it.
#include <initializer_list>
#include <string>
#include <string_view>

#include "reader/text/text_format.h"

namespace ivel::reference {

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args);

}  // namespace ivel::reference
