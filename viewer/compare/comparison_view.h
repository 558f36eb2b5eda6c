#pragma once
// The comparison's table: whole rows are selected, and the copy keys ask the window to copy
// the selected rows, rather than the view copying the one cell that is current.
#include "common/copy_key_table_view.h"

namespace ivel {

class TComparisonView : public TCopyKeyTableView {
    Q_OBJECT
public:
    explicit TComparisonView(QWidget* parent = nullptr);
};

}  // namespace ivel
