#pragma once
// The summary's Lens value: the lens as the camera names it, else as its maker's number names it.
#include <string>

namespace ivel {

class TImageInfo;

// The first of: EXIF LensModel (after LensMake when the model does not already begin with
// it); the maker note's own lens text (its "Lens Model", "Lens Spec" or "Lens Name" line);
// the lens its "RF Lens Type" or "Lens ID" line names; its "Lens" line (a range and type the lens data
// gives); its "Lens Type" line where that is a name (letters and digits); else "Lens ID n"
// for a number no table names. Maker labels match whatever their letter case and blanks.
// Empty when the file says nothing of its lens.
std::string LensSummaryText(const TImageInfo& exif);

}  // namespace ivel
