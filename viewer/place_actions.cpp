/*
 * Keeps an optional place and two actions whose enabled state follows it. A triggered action reads
 * the place held at that moment, so a menu once filled by AddTo stays right when SetPlace changes
 * it.
 */
#include "viewer/place_actions.h"

#include <QAction>
#include <QMenu>

#include "viewer/copied_lines.h"

namespace ivel {

TPlaceActions::TPlaceActions(QObject* parent) : QObject(parent) {
    actShowOnMap = new QAction(tr("Show on map"), this);
    actShowOnMap->setObjectName(QStringLiteral("actShowOnMap"));
    actCopyCoordinates = new QAction(tr("Copy coordinates"), this);
    actCopyCoordinates->setObjectName(QStringLiteral("actCopyCoordinates"));
    // An empty UrlOpener is skipped silently, as calling it would throw; the message is for an
    // opener that returns false.
    connect(actShowOnMap, &QAction::triggered, this, [this] {
        if (place_ && UrlOpener && !UrlOpener(QUrl(QString::fromStdString(MapUrl(*place_)))))
            emit OnStatusMessage(tr("The map cannot be shown: no web browser could be started."));
    });
    connect(actCopyCoordinates, &QAction::triggered, this, [this] {
        if (place_) CopyLines({QString::fromStdString(CoordinatesText(*place_))});
    });
    // Needs both actions to exist; they start disabled.
    SetPlace(std::nullopt);
}

void TPlaceActions::SetPlace(const std::optional<TGpsPoint>& place) {
    place_ = place;
    actShowOnMap->setEnabled(place.has_value());
    actCopyCoordinates->setEnabled(place.has_value());
}

void TPlaceActions::AddTo(QMenu& menu) const {
    menu.addSeparator();
    menu.addAction(actShowOnMap);
    menu.addAction(actCopyCoordinates);
}

}  // namespace ivel
