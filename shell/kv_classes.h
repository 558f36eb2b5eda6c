#pragma once
// The per-language text table of the About box.
#include <QString>
#include <QStringList>
#include <vector>

namespace ivel {

// One text list per language, indices 0 to N; every list starts with 100 empty lines so
// that items can be assigned by index.
class TdpStringListArray {
public:
    static constexpr int kInitialLines = 100;
    explicit TdpStringListArray(int highestIndex);
    std::vector<QStringList> Lists;
};

// Line Item of the given language, or of language 0 when that line is blank. Throws
// std::out_of_range("List index out of bounds (<Item>)") for an item outside the list.
QString LangText(int language, const TdpStringListArray& table, int item);

}  // namespace ivel
