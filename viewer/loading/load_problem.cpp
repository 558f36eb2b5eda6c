/*
 * Turns the causes of a failed load into text for the user. A TLoadProblem is looked up in
 * kLoadProblemTexts, and TCannotShow carries both the full message and the bare reason.
 * RethrowAsCannotShow maps whatever exception is in flight to such an error, and the functions
 * that describe the current exception are built on it.
 */
#include "viewer/loading/load_problem.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

#include "reader/jpeg_image.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

QString CannotShowPictureText() { return QStringLiteral("Cannot be shown"); }

QString LoadProblemText(TLoadProblem problem, const QString& detail) {
    for (const TLoadProblemText& row : kLoadProblemTexts) {
        if (row.Problem != problem) continue;
        const QString text = QString::fromUtf8(row.Text);
        // CannotRead without detail gives "It could not be read: unknown error."; texts without a
        // marker ignore detail.
        return text.contains(QLatin1String("%1"))
                   ? text.arg(detail.isEmpty() ? QStringLiteral("unknown error") : detail)
                   : text;
    }
    // Reached for a value without a row. Unknown has one, so this recurses once at most.
    return LoadProblemText(TLoadProblem::Unknown);
}

QString CannotShowMessage(const QString& fileName, TLoadProblem problem, const QString& detail) {
    // The two-argument arg fills both places in one pass, so a "%2" within the shown name stays as
    // it is.
    return QStringLiteral("\"%1\" cannot be shown. %2")
        .arg(DisplayFileName(fileName), LoadProblemText(problem, detail));
}

TCannotShow::TCannotShow(const QString& fileName, TLoadProblem problem, const QString& detail)
    : std::runtime_error(CannotShowMessage(fileName, problem, detail).toStdString()),
      problem_(problem),
      reason_(LoadProblemText(problem, detail)) {}

void FailToShow(const QString& fileName, TLoadProblem problem, const QString& detail) {
    throw TCannotShow(fileName, problem, detail);
}

TLoadProblem ProblemOfErrno(int error, bool opening) {
    if (error == ENOMEM) return TLoadProblem::OutOfMemory;
    // Checked whether opening or reading, since a directory can open without error and fail with
    // EISDIR only when read.
    if (error == EISDIR || error == ENXIO || error == ENODEV) return TLoadProblem::NotRegularFile;
    return opening ? TLoadProblem::CannotOpen : TLoadProblem::CannotRead;
}

void RethrowAsCannotShow(const QString& fileName) {
    try {
        // Needs an exception being handled; without one, a bare throw ends the program.
        throw;
    } catch (const TCannotShow&) {
        // Passed on first and unchanged, or the last handler would replace its cause with Unknown.
        throw;
    } catch (const std::bad_alloc&) {
        FailToShow(fileName, TLoadProblem::OutOfMemory);
    } catch (const JpegDecodeError&) {
        // The reader decodes only the embedded thumbnail.
        FailToShow(fileName, TLoadProblem::DamagedThumbnail);
    } catch (...) {
        FailToShow(fileName, TLoadProblem::Unknown);
    }
}

QString MetadataProblemMessage(const QString& fileName, const std::string& loadError) {
    // The sequence keeps only the text of what it caught; running out of memory is the one
    // cause a user can act on.
    const bool outOfMemory = loadError == std::bad_alloc().what() || loadError == std::bad_array_new_length().what();
    return CannotShowMessage(fileName, outOfMemory ? TLoadProblem::OutOfMemory : TLoadProblem::Unknown);
}

TCannotShow CurrentExceptionAsCannotShow(const QString& fileName) {
    try {
        // This call always throws, so the function returns only from the handler, with a copy that
        // outlives the catch block.
        RethrowAsCannotShow(fileName);
    } catch (const TCannotShow& error) {
        return error;
    }
}

QString MessageForCurrentException(const QString& fileName) {
    return QString::fromStdString(CurrentExceptionAsCannotShow(fileName).what());
}

}  // namespace ivel
