#pragma once
// The viewer form. It is never shown itself: at creation it moves its content panel into the
// shell window, configures the shell and the About box, and builds the file list frame, the
// summary panel and the tag list tabs. Whenever the frame reports a selected file, the form
// shows the metadata the frame read when the file was chosen: the file is read once.
#include <QPointer>
#include <QWidget>

#include "viewer/core/viewer_document.h"

namespace ivel {

class TCompareActions;
class TfrmIDL;
class TfrmMain;
class TfrmPicView;
class TkvAboutForm;
class TPlaceActions;
class TSummaryPanel;
class TTagListTabs;

class TfrmIvel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWinMinWidth = 550;
    static constexpr int kWinMinHeight = 455;
    static constexpr int kEXIFHeight = 237;

    // The viewer moves its content into the shell, fills the About box, and hands the picture
    // viewer on to its file list frame.
    TfrmIvel(TfrmMain& shell, TkvAboutForm& aboutBox, TfrmPicView& pictureViewer, QWidget* parent = nullptr);
    ~TfrmIvel() override;

public slots:
    void DoAfterImageSelect();
    // The frame chose a file it cannot show.
    void DoAfterImageNotShown();
    // A line from the frame for the status bar; an empty one brings back the usual text.
    void ShowStatusMessage(const QString& message);

public:
    // What the form shows: the metadata of the last file chosen, as far as it could be read.
    const ViewerDocument& Document() const;

private:
    QPointer<QWidget> pnlMain;
    TfrmIDL* FrameIDL = nullptr;
    QWidget* pnEXIF = nullptr;
    TSummaryPanel* cabtEXIF = nullptr;
    TTagListTabs* pnEXIFTabs = nullptr;
    // "Show on map" and "Copy coordinates", in the summary's and the grid's context menus.
    TPlaceActions* PlaceActions = nullptr;
    // "Compare" for two files of the list, and File > Export.
    TCompareActions* CompareActions = nullptr;

    void CreateComponents(TfrmPicView& pictureViewer);
    void FormCreate();
    void SetUpShell();
    void SetUpAboutBox();
    void SetUpPanels();
    void ClearViewer();
    void FillSummary();
    void ShowChosenFile();
    void LoadSettings();
    void SaveSettings(const QString& fileName);
    void ShowFileInTitle();

    TfrmMain& shell_;
    TkvAboutForm& aboutBox_;
};

}  // namespace ivel
