#pragma once
// The two-column grid of the tag list tabs: tag on the left, drawn like a header, value on the
// right. A click anywhere on a row selects the row; the copy keys copy what the tabs make of
// the selected rows, whatever the platform's key handling would otherwise give the grid's own
// copy (the one cell under the cursor); and moving through the grid never scrolls the tags
// out of view sideways.
#include "common/copy_key_table_view.h"

namespace ivel {

class TValueListGrid : public TCopyKeyTableView {
    Q_OBJECT
public:
    explicit TValueListGrid(QWidget* parent = nullptr);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
};

}  // namespace ivel
