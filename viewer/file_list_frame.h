#pragma once
// The frame along the top of the viewer: the list of dropped picture files on the right,
// the facts of the active file (name, time, pixel size, megapixels, file size) and its
// thumbnail on the left. Choosing a file reads it once, its metadata included, off the window's
// thread: what was shown stays until the file has been read (or says that it is being read, when
// that takes longer than a moment); the frame then keeps what was read and tells its host through
// OnAfterImageSelect that a file became active, whose metadata the host then shows.
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "viewer/core/viewer_document.h"
#include "viewer/file_order.h"
#include "viewer/loading/active_file.h"
#include "viewer/loading/chosen_file.h"
#include "viewer/loading/file_facts.h"
#include "viewer/loading/picture_loader.h"

class QCheckBox;
class QLabel;
class QListView;
class QMenu;
class QAction;
class QTimer;

namespace ivel {

class TChosenFileReader;
class TFileListModel;
class TfrmPicView;
class TPictureBox;

// A panel whose caption is drawn at its top left, the way the frame's two panels show the
// file name and "Picture files".
class TCaptionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TCaptionPanel(QWidget* parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

class TfrmIDL : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDesignHeight = 113;
    static constexpr int kPanelWidth = 260;
    static constexpr int kThumbWidth = 120;
    static constexpr int kThumbHeight = 90;

    // A double-click on the thumbnail shows the picture in pictureViewer. Chosen files are read
    // with readFile, on the frame's reading threads.
    explicit TfrmIDL(TfrmPicView& pictureViewer, QWidget* parent = nullptr, TChosenFileRead readFile = ReadChosenFile);
    ~TfrmIDL() override;

    // The active file's picture size in pixels; 1 x 1 when it has none that can be shown.
    int PictureWidth() const { return ImWidth; }
    int PictureHeight() const { return ImHeight; }
    // The full path of the active file (the one chosen last, perhaps still being read); empty
    // before one is chosen.
    const QString& ActiveFilePath() const { return ActiveFile; }
    // The active file's name as the window shows it; empty before one is chosen.
    QString ActiveFileName() const;
    // The full path of the file whose metadata Document() holds; empty while none does.
    const QString& ShownFilePath() const { return shownPath_; }
    // Whether the active file is still being read.
    bool ReadPending() const;
    bool UseEXIFThumbnail() const { return useEXIFThumbnail_; }
    void SetUseEXIFThumbnail(bool value);

    // One-time set-up; fontColor is the host window's.
    void InitFrame(const QColor& fontColor);

public slots:
    // The handler for the shell's OnAfterFileDrop: appends the dropped photos, sorted, and
    // activates the first of them; a photo already listed is not added again but activated.
    // Files of other kinds are left out and named in the status line.
    void OonAfterFileDrop(const QStringList& paths);

    void lbFileListClick();
    void cxForcePreviewClick();
    void lbForcePreViewClick();
    void pmiFileListClearClick();
    void pmiFileListLoadClick();
    // Sorts the whole list; the chosen file stays chosen. By date taken, the dates are read off
    // the window's thread and the list is sorted when they have come.
    void SortList(TFileOrder order);
    // Takes the selected files off the list (Delete); when the active one goes, the one after
    // it is chosen.
    void RemoveSelectedFiles();

public:
    // The full paths of the entries selected in the list, in list order (the list selects
    // several with Ctrl and Shift).
    QStringList SelectedPaths() const;
    // The folder of the last drop: the folder dropped, or the one holding the first file.
    const QString& LastFolder() const { return lastFolder_; }
    void SetLastFolder(const QString& folder) { lastFolder_ = folder; }
    void imThumbDblClick();

    // The rows selected in the list, in list order.
    QList<int> SelectedRows() const;
    // Adds a command to the list's context menu, above "Clear list" with a line between them.
    void AddListCommand(QAction* command);
    // Whether the last folder is opened again at the next start; the host keeps the setting.
    bool ReopenLastFolder() const;
    void SetReopenLastFolder(bool value);

    // Full paths, one per entry of lbFileList, at the same index; each keeps the bytes of the
    // file's name (viewer/text/path_bytes.h).
    const QStringList& FilePaths() const;

    // The metadata of the file whose facts are shown, read whole when it was chosen; empty before,
    // and while a file that takes long to read is being read. The document stays the same until
    // the host is told of the next through OnAfterImageSelect, OnImageNotShown or OnImageReading.
    const ViewerDocument& Document() const { return *document_; }
    // The same document, for what keeps it while the window goes on (a dialog open meanwhile).
    std::shared_ptr<const ViewerDocument> SharedDocument() const { return document_; }

    // Whether a picture for the thumbnail box or the full view is still being decoded.
    bool PicturesPending() const { return pictureLoader_->Pending(); }

signals:
    // A file became active and its facts are shown.
    void OnAfterImageSelect();
    // A file became active that cannot be shown: the frame shows its name, size and date and
    // says why, and Document() holds what its load could read.
    void OnImageNotShown();
    // The active file takes longer than a moment to read: the frame shows its name and that it
    // is being read, and Document() is empty until it has been read.
    void OnImageReading();
    // A line for the status bar after a drop or a choice: what went wrong, in words; empty
    // when all went well.
    void OnStatusMessage(const QString& message);
    // "Load image(s)" was chosen: the host asks for files and drops them.
    void OnLoadImagesRequest();
    // The entries selected in the list changed.
    void OnSelectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCaptionPanel* pnFileInfo = nullptr;
    TPictureBox* imThumb = nullptr;
    QLabel* lbFileDate = nullptr;
    QLabel* lbDim = nullptr;
    QLabel* lbFilesize = nullptr;
    QCheckBox* cxForcePreview = nullptr;
    QLabel* lbForcePreView = nullptr;
    TCaptionPanel* pnFileList = nullptr;
    QListView* lbFileList = nullptr;
    TPictureBox* imFileInfo = nullptr;
    QMenu* pmFileList = nullptr;
    QAction* pmiFileListClear = nullptr;
    QAction* pmiFileListLoad = nullptr;
    QAction* pmiSortByName = nullptr;
    QAction* pmiSortByDate = nullptr;
    QAction* pmiSortByKind = nullptr;
    QAction* pmiFileListRemove = nullptr;
    QAction* pmiReopenLastFolder = nullptr;

    QString ActiveFile;
    int ImWidth = 1;
    int ImHeight = 1;

    void CreateFileInfoPanel();
    void CreateFileListPanel();
    void CreatePopupMenu();
    bool AppendFiles(const QStringList& paths);
    void ChooseSelectedFile();
    void ActivateFile();
    void FileRead(const TChosenFile& chosen);
    void ShowReading();
    void ShowNotShown(const TChosenFile& chosen);
    void ClearFileInfo();
    void ShowActiveFile(std::shared_ptr<TActiveFile> file);
    void EndShownPictures();
    // The shown file's picture for the thumbnail box and for the full view: at hand, or asked
    // of the picture loader.
    void ShowBoxPicture(bool clearFirst = true);
    void LayOutFileInfo();
    void RefitBoxPicture();
    void ApplyOrder(const QStringList& sorted);
    int CurrentRow() const;
    void SetCurrentRow(int row);
    void DatesTakenReady(int generation, const QHash<QString, QString>& dates);
    void ShowFullViewPicture();
    void PictureReady(TPicturePurpose purpose, const TPictureJob& job, const QImage& picture);
    void PictureFailed(TPicturePurpose purpose, const QString& message, const QString& reason);
    void OpenFullViewOfSelection();
    void StepFullView(int step);
    QSize ThumbBox() const;
    QSize FullViewBox() const;

    TfrmPicView& pictureViewer_;
    // The listed paths: a path given again is found, not listed twice.
    TFileListModel* files_ = nullptr;
    // The metadata shown, and the empty document shown before a file is chosen and while one is
    // read: documents are made whole on a reading thread and never changed after.
    std::shared_ptr<const ViewerDocument> emptyDocument_;
    std::shared_ptr<const ViewerDocument> document_;
    QString shownPath_;
    // The file whose facts are shown, with its pictures once decoded.
    std::shared_ptr<TActiveFile> shown_;
    TChosenFileReader* fileReader_ = nullptr;
    // Runs out when the active file has taken longer than a moment to read.
    QTimer* readingTimer_ = nullptr;
    // What a drop leaves to say after the line of the file it activated, once that is read.
    QStringList dropMessages_;
    TPictureLoader* pictureLoader_ = nullptr;
    // The box shows the same picture as the full view, which is being decoded for both.
    bool boxAwaitsFullView_ = false;
    QTimer* selectionTimer_ = nullptr;
    QTimer* boxResizeTimer_ = nullptr;
    // The box size the thumbnail was last asked for.
    QSize shownBox_;
    QString lastFolder_;
    // Counts the sorts asked for, so that dates read for an older one are not applied.
    int sortGeneration_ = 0;
    // Why the active file cannot be shown, while it cannot.
    QString notShownReason_;
    bool useEXIFThumbnail_ = true;
    int rowAtPress_ = -1;  // the highlighted entry when the mouse button went down
};

}  // namespace ivel
