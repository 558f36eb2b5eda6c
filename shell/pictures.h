#pragma once
// The program's own pictures, drawn at run time.
#include <QPixmap>

namespace ivel {

enum class TCloseButtonState { Normal, MouseOver, Pressed };

// 21 x 21: a light cross on an olive rounded square; the cross turns yellow when the mouse
// is over the button or presses it.
QPixmap CloseButtonPicture(TCloseButtonState state);

// 200 x 232: the About box logo, a lens with aperture blades on black.
QPixmap LogoPicture();

// 32 x 32: the OK button's tick.
QPixmap OkPicture();

}  // namespace ivel
