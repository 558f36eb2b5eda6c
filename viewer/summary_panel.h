#pragma once
// The summary panel: fourteen coloured bands, each with a bold caption and one value of the
// loaded file laid over it. The rows themselves (captions, colours, values) are the viewer
// core's; this only shows them.
#include <QLabel>
#include <QStringList>
#include <array>

#include "common/category_buttons.h"
#include "viewer/core/summary.h"

class QAction;
class QMenu;

namespace ivel {

class TSummaryPanel : public TCategoryButtons {
    Q_OBJECT
public:
    static constexpr int kWidth = 260;
    static constexpr int kRowHeight = 18;

    explicit TSummaryPanel(QWidget* parent = nullptr);

    // The 26 labels and the band colours; done once, at start-up.
    void BuildPanel();

    void ShowValues(const SummaryValues& values);
    void ClearValues();

    // The rows that have something to say as tag lines ("Caption = Value"), each value without
    // the blanks at its ends.
    QStringList SummaryLines() const;

    // The panel's context menu ("Copy summary"), to which the host adds commands of its own.
    QMenu& ContextMenu() const { return *pmSummary; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenu* pmSummary = nullptr;
    QAction* actCopySummary = nullptr;
    // Column 0 holds the captions, column 1 the values.
    std::array<std::array<QLabel*, kSummaryRowCount>, 2> SummaryLabels{};

    QLabel* CreateLabel(int column, int row);
    void CreateCopyMenu();
    void FitValuesToWidth();

    SummaryValues values_;  // as the reader gave them: what is copied
};

}  // namespace ivel
