/*
 * Lays widgets and fixed gaps out in one row or column. setGeometry skips hidden widgets, collects
 * the minimum sizes and weights of the rest, has ShareRoom turn them into sizes, and places the
 * items one after another, each filling the area across. minimumSize adds up the same minima, so a
 * parent that respects it leaves ShareRoom enough room. The layout owns the items in entries_, but
 * not the widgets they stand for.
 */
#include "common/extra_room_layout.h"

#include <QSpacerItem>
#include <QWidgetItem>
#include <algorithm>
#include <numeric>

namespace ivel {

namespace {

// A hidden widget takes no room; a gap always does.
bool IsHidden(const QLayoutItem& item) { return item.widget() != nullptr && item.isEmpty(); }

}  // namespace

QList<int> ShareRoom(int room, const QList<int>& minima, const QList<int>& weights) {
    QList<int> sizes = minima;
    const int needed = std::accumulate(minima.begin(), minima.end(), 0);
    const int totalWeight = std::accumulate(weights.begin(), weights.end(), 0);
    const int extra = room - needed;
    // Without a positive weight the spare room stays empty after the last item.
    if (extra <= 0 || totalWeight <= 0) return sizes;
    int given = 0;
    qsizetype last = -1;
    for (qsizetype i = 0; i < sizes.size() && i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        // For 50 spare pixels and weights 1, 1, 1 each part gets 16, 48 in all, and the last takes
        // the remaining 2. The product is formed in 64 bits because it can exceed an int.
        const int share = static_cast<int>(static_cast<long long>(extra) * weights[i] / totalWeight);
        sizes[i] += share;
        given += share;
        last = i;
    }
    if (last >= 0) sizes[last] += extra - given;
    return sizes;
}

TExtraRoomLayout::TExtraRoomLayout(Qt::Orientation orientation, QWidget* parent)
    : QLayout(parent), orientation_(orientation) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// Deleting a widget's item leaves the widget itself alone; its parent widget deletes that.
TExtraRoomLayout::~TExtraRoomLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void TExtraRoomLayout::AddWidget(QWidget* widget, int weight) {
    addChildWidget(widget);
    entries_.append({new QWidgetItem(widget), std::max(0, weight)});
    invalidate();
}

void TExtraRoomLayout::AddSpacing(int size) {
    const bool across = orientation_ == Qt::Horizontal;
    // The fixed policy makes the spacer's minimum its full size, and weight 0 keeps it from
    // growing.
    entries_.append({new QSpacerItem(across ? size : 0, across ? 0 : size, QSizePolicy::Fixed, QSizePolicy::Fixed), 0});
    invalidate();
}

// QLayout::addWidget comes through here, so a widget added that way stays at its minimum along the
// layout.
void TExtraRoomLayout::addItem(QLayoutItem* item) { entries_.append({item, 0}); }

int TExtraRoomLayout::count() const { return static_cast<int>(entries_.size()); }

// Qt walks a layout by index until it gets null, so an index past the end is an ordinary call.
QLayoutItem* TExtraRoomLayout::itemAt(int index) const {
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* TExtraRoomLayout::takeAt(int index) {
    if (index < 0 || index >= entries_.size()) return nullptr;
    QLayoutItem* item = entries_.takeAt(index).item;
    invalidate();
    return item;
}

int TExtraRoomLayout::Along(const QSize& size) const {
    return orientation_ == Qt::Horizontal ? size.width() : size.height();
}

int TExtraRoomLayout::Across(const QSize& size) const {
    return orientation_ == Qt::Horizontal ? size.height() : size.width();
}

QSize TExtraRoomLayout::minimumSize() const {
    int along = 0;
    int across = 0;
    for (const Entry& entry : entries_) {
        if (IsHidden(*entry.item)) continue;
        const QSize minimum = entry.item->minimumSize();
        along += Along(minimum);
        across = std::max(across, Across(minimum));
    }
    const QMargins margins = contentsMargins();
    const QSize size = orientation_ == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TExtraRoomLayout::sizeHint() const { return minimumSize(); }

Qt::Orientations TExtraRoomLayout::expandingDirections() const { return Qt::Horizontal | Qt::Vertical; }

void TExtraRoomLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    QList<int> minima;
    QList<int> weights;
    QList<QLayoutItem*> shown;
    for (const Entry& entry : entries_) {
        // A hidden widget's weight is left out too, so its share goes to the shown ones.
        if (IsHidden(*entry.item)) continue;
        shown.append(entry.item);
        minima.append(Along(entry.item->minimumSize()));
        weights.append(entry.weight);
    }
    const QList<int> sizes = ShareRoom(Along(area.size()), minima, weights);
    int position = orientation_ == Qt::Horizontal ? area.left() : area.top();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QRect place = orientation_ == Qt::Horizontal ? QRect(position, area.top(), sizes[i], area.height())
                                                           : QRect(area.left(), position, area.width(), sizes[i]);
        shown[i]->setGeometry(place);
        position += sizes[i];
    }
}

}  // namespace ivel
