#pragma once
// The place a photo was taken, for the context menus of the summary and the grid: "Show on
// map" opens it in the user's browser, "Copy coordinates" puts them on the clipboard. Both
// are disabled for a file without a place.
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>

#include "viewer/core/gps_point.h"

class QAction;
class QMenu;

namespace ivel {

class TPlaceActions : public QObject {
    Q_OBJECT
public:
    explicit TPlaceActions(QObject* parent = nullptr);

    // The place of the file shown now; none for a file without one.
    void SetPlace(const std::optional<TGpsPoint>& place);

    // The two actions at the end of menu, after a separator.
    void AddTo(QMenu& menu) const;

    // Hands a web address to the user's browser; tests put a recorder in its place.
    std::function<bool(const QUrl& url)> UrlOpener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

signals:
    // A line for the status bar when the browser could not be started.
    void OnStatusMessage(const QString& message);

private:
    QAction* actShowOnMap = nullptr;
    QAction* actCopyCoordinates = nullptr;
    std::optional<TGpsPoint> place_;
};

}  // namespace ivel
