#pragma once
// Which of lensfun's data files can hold the bodies of a make.
#include <string>
#include <string_view>
#include <vector>

namespace ivel {

// The files of `names` (the data folder's, such as "slr-nikon.xml", "compact-konica-minolta.xml",
// "misc.xml") whose maker is a word of the make, ASCII letters compared ignoring case ("NIKON
// CORPORATION" takes slr-nikon.xml, compact-nikon.xml and mil-nikon.xml). A make no file is
// named after (a phone's, a drone's) takes the files named after no maker (misc.xml,
// actioncams.xml and the like), where the database keeps such bodies.
std::vector<std::string> LensfunDataFilesFor(std::string_view make, const std::vector<std::string>& names);

// A data file's camera entries alone, as a database text of their own: its lens entries, most
// of every file's bytes, are not what a crop factor needs, and not parsing them is most of what
// a first look-up costs.
std::string CameraEntriesOf(std::string_view xml);

}  // namespace ivel
