#pragma once
// Why a file cannot be shown, in words a user understands: a table of causes and their
// texts, and the message that names the file. No message ever carries a bare exception text.
#include <QString>
#include <array>
#include <stdexcept>
#include <string>

namespace ivel {

enum class TLoadProblem {
    NotRegularFile,
    CannotOpen,
    CannotRead,
    OutOfMemory,
    FileEnded,
    NotAPicture,
    DamagedPicture,
    DamagedThumbnail,
    DamagedStructure,
    TooLarge,
    Unknown,
};

struct TLoadProblemText {
    TLoadProblem Problem;
    const char* Text;  // "%1" stands for the system's own words, where it gives any
};

inline constexpr std::array<TLoadProblemText, 11> kLoadProblemTexts = {{
    {TLoadProblem::NotRegularFile, "It is not a regular file."},
    {TLoadProblem::CannotOpen, "It could not be opened: %1."},
    {TLoadProblem::CannotRead, "It could not be read: %1."},
    {TLoadProblem::OutOfMemory, "There is not enough memory to show this picture."},
    {TLoadProblem::FileEnded, "The file ended before the picture did."},
    {TLoadProblem::NotAPicture, "It is not a picture this program can read."},
    {TLoadProblem::DamagedPicture, "Its picture data is damaged."},
    {TLoadProblem::DamagedThumbnail, "Its EXIF thumbnail is damaged."},
    {TLoadProblem::DamagedStructure, "Its picture is not decoded: the file's structure is damaged (%1)."},
    {TLoadProblem::TooLarge, "Its picture is too large to show: %1."},
    {TLoadProblem::Unknown, "It could not be read."},
}};

// What the thumbnail box reads in place of the picture of a file that cannot be shown.
QString CannotShowPictureText();

// The reason in words; detail fills in the system's words where the text has a place for them.
QString LoadProblemText(TLoadProblem problem, const QString& detail = QString());

// "\"NAME\" cannot be shown." and the reason, on one line for the status bar; NAME without its
// folder, as the window shows it.
QString CannotShowMessage(const QString& fileName, TLoadProblem problem, const QString& detail = QString());

// A file that cannot be shown; what() is the message for the user.
class TCannotShow : public std::runtime_error {
public:
    TCannotShow(const QString& fileName, TLoadProblem problem, const QString& detail = QString());
    TLoadProblem Problem() const { return problem_; }
    // The reason alone, without the file's name: what the thumbnail box shows under the name.
    const QString& Reason() const { return reason_; }

private:
    TLoadProblem problem_;
    QString reason_;
};

[[noreturn]] void FailToShow(const QString& fileName, TLoadProblem problem, const QString& detail = QString());

// The problem errno stands for when opening or reading failed.
TLoadProblem ProblemOfErrno(int error, bool opening);

// Inside a catch block: whatever was thrown while fileName was read, thrown again as
// TCannotShow with its cause in words.
[[noreturn]] void RethrowAsCannotShow(const QString& fileName);

// The message for a load sequence that ended early; loadError is what the sequence caught.
QString MetadataProblemMessage(const QString& fileName, const std::string& loadError);

// Inside a catch block: whatever was thrown while fileName was read, as TCannotShow.
TCannotShow CurrentExceptionAsCannotShow(const QString& fileName);

// Inside a catch block: the message for whatever was thrown while fileName was read.
QString MessageForCurrentException(const QString& fileName);

}  // namespace ivel
