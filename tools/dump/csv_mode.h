#pragma once
// ivel-dump --csv FILE...: a row a file (viewer/export/csv_table.h), in the order given,
// read on as many threads as the text dump.
#include <cstddef>
#include <string_view>
#include <vector>

namespace ivel::dump {

// Prints the table; returns whether every file could be opened. A file that could not still
// has its row, as the viewer shows it.
bool DumpCsv(const std::vector<std::string_view>& files, size_t threads, bool everyLabel);

}  // namespace ivel::dump
