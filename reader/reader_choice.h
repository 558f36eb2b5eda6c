#pragma once
// Which reader a file gets. Its content decides: a JPEG named .nef or .jfif is read as the JPEG
// it is, a raw file as the container it is. A file whose content is what its name says (JPEG as
// .jpg/.jpeg/.jpe; TIFF, CR2 included, as .tif/.tiff/.nef) and a file of unknown content with
// such a name get the JPEG reader or the TIFF-family reader exactly as before the other
// kinds were known, so what they yield stays the same. ORF and RW2, whose TIFF headers carry magic
// numbers of their own, are raw files whatever their names.
#include <string>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"
#include "reader/file_kind.h"

namespace ivel {

enum class TReaderChoice {
    Jpeg,        // the JPEG reader (ReadJpeg), its EXIF segment then walked
    TiffFamily,  // the raw file walk's stream as the EXIF block, in the TIFF file's positions
    Container,   // the container's own reader (ContainerReaderOf), its EXIF then walked
    None,        // nothing this program reads metadata from (BMP, a bare JPEG XL codestream, ...)
};

TReaderChoice ChooseReader(TFileKind content, const std::string& fileName);

using TContainerReader = TContainerMetadata (*)(TByteSource&);

// The reader of a container kind; null for a kind without one.
TContainerReader ContainerReaderOf(TFileKind kind);

}  // namespace ivel
