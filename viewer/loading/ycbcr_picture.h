#pragma once
// A picture as a video codec leaves it (HEIF and AVIF): a luma plane and two chroma planes,
// full-size or subsampled, or luma alone, perhaps an alpha plane, samples of 8 to 16 bits.
// It is turned into colours straight at the size shown, each pixel the mean of the samples it
// covers, so that no full-size colour picture is ever made beside the codec's own planes.
#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <cstdint>

#include "viewer/loading/decoded_image.h"

namespace ivel {

struct TSamplePlane {
    const uint8_t* Data = nullptr;  // null: the plane is not there
    qsizetype Stride = 0;           // bytes from one row to the next
    int Width = 0;
    int Height = 0;
};

struct TYCbCrPlanes {
    TSamplePlane Y, Cb, Cr;  // without Cb and Cr, a grey picture
    TSamplePlane Alpha;      // without it, opaque
    int Bits = 8;            // per sample; above 8, two bytes a sample in the host's byte order
    bool FullRange = true;   // samples span their whole range, not the studio range (16 to 235 in 8 bits)
    // The luma weights of red and blue: BT.601 unless the picture says otherwise.
    double Kr = 0.299;
    double Kb = 0.114;
};

// The picture in RGB (ARGB with an alpha plane) at CoveringSize(the luma plane's size, box).
// Null when the planes do not make a picture (no luma, chroma larger than luma, bits out of
// range) or the image cannot be made.
QImage RgbCoveringBox(const TYCbCrPlanes& planes, const QSize& box);

}  // namespace ivel
