#pragma once
// The right part of the metadata area: one of the six tag lists of the loaded file in a
// two-column grid (tag, value), chosen by a row of tabs under it. The lists are the viewer
// document's; choosing a tab never reads the file again.
#include <QWidget>

#include "viewer/core/sorted_text_list.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QTableView;

namespace ivel {

class ViewerDocument;

class TTagFilterModel;
class TTagListModel;

class TTagListTabs : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 258;
    static constexpr int kTabHeight = 21;
    static constexpr int kRowHeight = 18;
    static constexpr int kKeyColumnWidth = 110;
    static constexpr int kValueColumnWidth = 134;
    static constexpr int kLoadedValueColumnWidth = 200;

    explicit TTagListTabs(const ViewerDocument& document, QWidget* parent = nullptr);

    // The document whose lists the tabs show from now on: a chosen file's, whose empty tabs
    // look empty.
    void SetDocument(const ViewerDocument& document);

    // The tab colours: unselected and selected, on black.
    void SetTabColors();

    // Shows the list of newTab; raised by every change of the selected tab.
    void tsEXIFChange(int newTab);

    // After a load: the tab the user chose last when this file has lines on it, else the
    // first tab that has (tab 0 for a file with EXIF data), and its list; after a load that
    // filled the summary the value column is widened.
    void ShowFirstTab(bool summaryFilled = true);

    // Removes the grid's rows; the selected tab and the grid's visibility stay.
    void ClearGrid();

    // The rows as the grid shows them: tag lines ("Label = Value"); a comment as its text.
    QStringList SelectedLines() const;
    // Puts the selected rows on the clipboard, one a line; without any it is left as it was.
    void CopySelectedLines();
    QStringList SelectedValues() const;
    QStringList AllLines() const;

    // The next or the previous tab, round the ends.
    void SelectNextTab(int step);

    // The filter line over the grid: shown and given the focus by Ctrl+F, it keeps the rows of
    // every list shown, on every tab and for every file, that hold its text; Enter moves to
    // the grid, Escape empties and hides it.
    void ShowFilter();
    void HideFilter();

    // The grid's context menu (the copy commands), to which the host adds commands of its own.
    QMenu& ContextMenu() const { return *pmEXIF; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* tsEXIF = nullptr;
    QLineEdit* edFilter = nullptr;
    QWidget* pnEXIFbg = nullptr;
    QTableView* vleEXIF = nullptr;
    // In the grid's place when the chosen file has no lines on the tab.
    QLabel* lbNoLines = nullptr;
    QMenu* pmEXIF = nullptr;
    QAction* actCopy = nullptr;
    QAction* actCopyValue = nullptr;
    QAction* actCopyAll = nullptr;
    QAction* actSelectAll = nullptr;
    QAction* actFind = nullptr;

    void CreateTabs();
    void CreateGrid();
    void CreateCopyActions();
    void CreateTabShortcuts();
    void CreateFilter();
    void MoveToGrid();
    QList<int> SelectedRows() const;
    QString RowLine(int row) const;
    QString RowValue(int row) const;
    void ShowList(int tab);
    void ApplyVisibilityRule(const SortedTextList& list);
    bool OnKeyColumnEdge(int x) const;
    void FitColumnsToWidth();
    void ApplyFreeTextRows();
    void MarkEmptyTabs();
    void SelectTab(int tab);

    const ViewerDocument* document_;
    TTagListModel* lines_ = nullptr;
    TTagFilterModel* filter_ = nullptr;
    bool sizingKeyColumn_ = false;
    // The value column's design width (wider once a file has been shown), and the key
    // column's width once the user has dragged it (0 before).
    int valueColumnWidth_ = kValueColumnWidth;
    int keyColumnWidthByUser_ = 0;
    // The tab the user chose last, and whether the document is a chosen file's.
    int userTab_ = 0;
    bool fileChosen_ = false;
    bool selectingTab_ = false;
};

}  // namespace ivel
