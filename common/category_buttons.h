#pragma once
// A strip of coloured category bands stacked from top to bottom on a black background;
// each band is filled with a gradient from its colour to its gradient colour and carries
// its caption. The shell's title strip is a strip with one band.
#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace ivel {

struct TButtonCategory {
    QString Caption;
    QColor Color;
    QColor GradientColor;
    QColor TextColor = Qt::black;
};

class TCategoryButtons : public QWidget {
    Q_OBJECT
public:
    explicit TCategoryButtons(QWidget* parent = nullptr);

    std::vector<TButtonCategory>& Categories() { return categories_; }
    const std::vector<TButtonCategory>& Categories() const { return categories_; }
    void AddCategory(const TButtonCategory& category);
    void SetCategoryCaption(size_t index, const QString& caption);
    QString CategoryCaption(size_t index) const;
    void SetCategoryColors(size_t index, const QColor& color, const QColor& gradientColor);

    // Height of each band; 0 lets a single band fill the strip and shares it among several.
    void SetBandHeight(int height);
    QRect BandRect(size_t index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TButtonCategory> categories_;
    int bandHeight_ = 0;
};

}  // namespace ivel
