#pragma once
// File > Export: the chosen file's lists as text, JSON or CSV (as ivel-dump prints them), or
// the whole file list as one CSV table (as ivel-dump --csv writes it), to a file chosen in a
// save dialog. Exporting the list reads every file again, off the window's thread, with a
// progress bar and a Cancel button; nothing is written until the table is whole.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ivel {

class TListExport;
class ViewerDocument;

enum class TExportKind { ChosenText, ChosenJson, ChosenCsv, ListCsv };

// Asks where to save: the dialog, the path it suggests and the file type filter; an empty
// answer when the user gave none. The window's is a save dialog that asks before replacing.
using TSaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>;
TSaveFileChooser SaveFileDialogChooser();

class TExportDialog : public QDialog {
    Q_OBJECT
public:
    // chosen is the chosen file's metadata (none when no file is shown) at chosenPath;
    // listedPaths the whole list. Paths keep their bytes (viewer/text/path_bytes.h).
    TExportDialog(const ViewerDocument* chosen, const QString& chosenPath, const QStringList& listedPaths,
                  TSaveFileChooser chooser, QWidget* parent = nullptr);
    ~TExportDialog() override;

    TExportKind Kind() const;
    void SetKind(TExportKind kind);
    QString Target() const { return target_; }
    // What the "Choose…" button does: the chooser's answer becomes the target.
    void ChooseTarget();
    // Writes the export, or for the whole list starts it; says in the dialog why not.
    void Export();
    bool Exporting() const { return listExport_ != nullptr; }
    // Cancel stops an export under way and keeps the dialog open; with none, it closes it.
    void reject() override;

signals:
    // An export was written to path.
    void Exported(const QString& path);

private:
    QRadioButton* rbChosenText = nullptr;
    QRadioButton* rbChosenJson = nullptr;
    QRadioButton* rbChosenCsv = nullptr;
    QRadioButton* rbListCsv = nullptr;
    QCheckBox* cxEveryLabel = nullptr;
    QLabel* lbTarget = nullptr;
    QPushButton* btChoose = nullptr;
    QProgressBar* pbExport = nullptr;
    QLabel* lbExportStatus = nullptr;
    QDialogButtonBox* bbExport = nullptr;
    QPushButton* btExport = nullptr;

    void CreateKindChoice();
    void CreateTargetRow();
    void KindChanged();
    QString SuggestedPath() const;
    void StartListExport();
    void ListExportEnded(const QString& problem, bool written);
    void ShowStatus(const QString& text);
    void UpdateButtons();

    const ViewerDocument* chosen_;
    const QString chosenPath_;
    const QStringList listedPaths_;
    const TSaveFileChooser chooser_;
    QButtonGroup* kinds_ = nullptr;
    QString target_;
    std::unique_ptr<TListExport> listExport_;
};

}  // namespace ivel
