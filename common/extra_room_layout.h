#pragma once
// A row or column of widgets that starts at their minimum sizes (the forms' design sizes)
// and shares the room beyond them by weight, so that a larger window keeps the design's
// proportions and the form at its design size looks exactly as designed. Across, every
// widget fills the layout.
#include <QLayout>
#include <QList>

namespace ivel {

// Each part's size: its minimum, plus the room left beyond the sum of the minima shared by
// the weights (the rounding goes to the last part with a weight). With less room than the
// minima, the minima.
QList<int> ShareRoom(int room, const QList<int>& minima, const QList<int>& weights);

class TExtraRoomLayout : public QLayout {
public:
    explicit TExtraRoomLayout(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~TExtraRoomLayout() override;

    void AddWidget(QWidget* widget, int weight);
    // A gap of a fixed size.
    void AddSpacing(int size);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override;

private:
    struct Entry {
        QLayoutItem* item;
        int weight;
    };
    int Along(const QSize& size) const;
    int Across(const QSize& size) const;

    Qt::Orientation orientation_;
    QList<Entry> entries_;
};

}  // namespace ivel
