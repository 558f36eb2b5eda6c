#pragma once
// Two files of the list side by side: every list of both, tab by tab (the summary first), a
// row a line with the tag and each file's value, the rows that differ marked (changed, only in
// the first file, only in the second). "Only differences" hides the rest; Ctrl+F filters the
// rows as in the tag lists; the copy keys copy the selected rows. The left and right arrow keys
// (and the buttons beside its name) step the second file through the list while the first
// stays. Both files are read afresh, off the window's thread.
#include <QStringList>
#include <QWidget>
#include <memory>

#include "viewer/compare/comparison_model.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QToolButton;

namespace ivel {

class TComparisonFilter;
class TComparisonLoader;
class TComparisonView;

class TComparisonWindow : public QWidget {
    Q_OBJECT
public:
    // paths is the file list (bytes kept, viewer/text/path_bytes.h); firstRow and secondRow
    // the two files compared.
    TComparisonWindow(const QStringList& paths, int firstRow, int secondRow, QWidget* parent = nullptr);
    ~TComparisonWindow() override;

    int FirstRow() const { return firstRow_; }
    int SecondRow() const { return secondRow_; }
    // Whether the files shown are still being read.
    bool Pending() const;

    // The next (step 1) or previous (-1) file of the list as the second, passing over the first.
    void StepSecondFile(int step);
    void SetOnlyDifferences(bool only);
    void ShowFilter();
    void HideFilter();
    // The selected rows, one line each (TComparisonModel::CopiedLines); all rows shown.
    QStringList SelectedLines() const;
    QStringList AllLines() const;

    TComparisonModel* Model() const { return model_; }
    TComparisonFilter* Filter() const { return filter_; }

signals:
    // A comparison was read and is shown.
    void Shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lbFirstFile = nullptr;
    QLabel* lbSecondFile = nullptr;
    QToolButton* btPreviousFile = nullptr;
    QToolButton* btNextFile = nullptr;
    QTabBar* tsCompare = nullptr;
    QLineEdit* edFilter = nullptr;
    TComparisonView* vleCompare = nullptr;
    QCheckBox* cxOnlyDifferences = nullptr;
    QLabel* lbCompareStatus = nullptr;
    QMenu* pmCompare = nullptr;
    QAction* actCopy = nullptr;
    QAction* actCopyAll = nullptr;
    QAction* actSelectAll = nullptr;
    QAction* actFind = nullptr;
    QAction* actNextFile = nullptr;
    QAction* actPreviousFile = nullptr;
    QAction* actClose = nullptr;

    void CreateHeader();
    void CreateTabs();
    void CreateTable();
    void CreateActions();
    void Compare();
    void ShowComparison(const QString& firstPath, const QString& secondPath,
                        std::shared_ptr<const TComparison> comparison);
    void UpdateTabCaptions();
    void UpdateStatus();
    void UpdateStepButtons();
    int NextSecondRow(int step) const;

    const QStringList paths_;
    const int firstRow_;
    int secondRow_;
    std::shared_ptr<const TComparison> comparison_;
    TComparisonModel* model_ = nullptr;
    TComparisonFilter* filter_ = nullptr;
    TComparisonLoader* loader_ = nullptr;
};

}  // namespace ivel
