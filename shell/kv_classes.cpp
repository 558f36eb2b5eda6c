/*
 * Builds a table of text lists, one per language, and looks up lines in it, turning to language 0
 * where the asked language has a blank.
 */
#include "shell/kv_classes.h"

#include <stdexcept>
#include <string>

namespace ivel {

// A highestIndex of 2 makes three lists; a negative one makes none, and every lookup then throws.
TdpStringListArray::TdpStringListArray(int highestIndex) {
    const int count = highestIndex < 0 ? 0 : highestIndex + 1;
    Lists.assign(static_cast<size_t>(count), QStringList(kInitialLines, QString()));
}

namespace {

const QString& LineAt(const QStringList& list, int item) {
    if (item < 0 || item >= list.size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(item) + ")");
    return list.at(item);
}

const QStringList& ListOf(const TdpStringListArray& table, int language) {
    if (language < 0 || static_cast<size_t>(language) >= table.Lists.size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(language) + ")");
    return table.Lists[static_cast<size_t>(language)];
}

}  // namespace

QString LangText(int language, const TdpStringListArray& table, int item) {
    const QString& text = LineAt(ListOf(table, language), item);
    if (!text.isEmpty()) return text;
    // A line that is blank here too is returned blank.
    return LineAt(ListOf(table, 0), item);
}

}  // namespace ivel
