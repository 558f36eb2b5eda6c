#!/usr/bin/env python3
"""Writes the files of tests/data/regressions/: small crafted pictures, each reproducing a fault
the reader once had (a crash, a hang, memory that grew without end, or a misread). Their
expected status texts and checks are kept by hand in the folder's manifest.txt.

    tests/data/make_regressions.py [FOLDER]      (default: the regressions folder beside it)

The bytes are laid out by hand, so that offsets and counts can point anywhere."""
import struct
import sys
from pathlib import Path

SHORT, LONG, RATIONAL, ASCII, UNDEFINED, DOUBLE = 3, 4, 5, 2, 7, 12
EXIF_IFD, GPS_IFD, INTEROP_IFD, MAKER_NOTE, EXIF_VERSION = 0x8769, 0x8825, 0xA005, 0x927C, 0x9000
MAKE, MODEL, IMAGE_WIDTH, COMPRESSION = 0x010F, 0x0110, 0x0100, 0x0103
THUMBNAIL_START, THUMBNAIL_LENGTH = 0x0201, 0x0202

# A 16 x 16 grey JPEG picture without an APP0 header (FF D8 FF DB ...), as cameras embed
# their previews.
PREVIEW = bytes.fromhex(
    "ffd8ffdb0043000d090a0b0a080d0b0a0b0e0e0d0f13201513121213271c1e17202e2931302e292d2c333a"
    "4a3e333646372c2d405741464c4e525352323e5a615a50604a51524fffc0000b080010001001011100ffc4"
    "00150001010000000000000000000000000000000001ffc40014100100000000000000000000000000000000"
    "ffda0008010100003f00803fffd9")


class RawTiff:
    """A TIFF structure of a fixed size; bytes that would lie past the end are dropped."""

    def __init__(self, size, big_endian=False):
        self.bytes = bytearray(size)
        self.order = ">" if big_endian else "<"
        self.put(0, b"MM\0*" if big_endian else b"II*\0")
        self.u32(4, 8)

    def put(self, at, data):
        data = data[: max(0, len(self.bytes) - at)]
        self.bytes[at : at + len(data)] = data
        return self

    def u16(self, at, value):
        return self.put(at, struct.pack(self.order + "H", value))

    def u32(self, at, value):
        return self.put(at, struct.pack(self.order + "I", value))

    def dir(self, at, fields, next_link=0, declared_count=None):
        """A directory at `at`: fields are (tag, type, count, value or offset)."""
        self.u16(at, len(fields) if declared_count is None else declared_count)
        at += 2
        for tag, kind, count, value in fields:
            self.u16(at, tag).u16(at + 2, kind).u32(at + 4, count).u32(at + 8, value)
            at += 12
        return self.u32(at, next_link)


def segment(marker, payload):
    return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload


def jpeg(*segments):
    return b"\xFF\xD8" + b"".join(segments) + b"\xFF\xD9"


def exif(tiff):
    return segment(0xE1, b"Exif\0\0" + bytes(tiff.bytes if isinstance(tiff, RawTiff) else tiff))


def tiff_file(tiff):
    return bytes(tiff.bytes)


def overlapping_directories(entries):
    """Directories that overlap, each beginning one entry into the one before, whose entries
    all point to the next: each is a new directory, so the walk's work grows with the square
    of the size unless the entries one walk reads are bounded. Big-endian, so that the count of
    each directory, the last two bytes of the entry before, is the low half of its offset."""
    tiff = RawTiff(8 + 2 + 12 * entries + 4, big_endian=True)
    tiff.u16(8, entries)
    for j in range(entries):
        tiff.u16(10 + 12 * j, EXIF_IFD).u16(12 + 12 * j, LONG).u32(14 + 12 * j, 1).u32(18 + 12 * j, 8 + 12 * (j + 1))
    return tiff


def fanned_out_directories(levels, pointers):
    """Directories each pointing many times at the next: walking every path would take
    pointers ** (levels - 1) directory walks."""
    stride = 2 + 12 * (pointers + 1) + 4
    offsets = [8 + stride * level for level in range(levels)]
    tiff = RawTiff(8 + stride * levels)
    for level, offset in enumerate(offsets):
        fields = [(IMAGE_WIDTH, SHORT, 1, level)]
        if level + 1 < levels:
            fields += [(EXIF_IFD if k % 2 else 0x014A, LONG, 1, offsets[level + 1]) for k in range(pointers)]
        tiff.dir(offset, fields)
    return tiff


def thumbnail_exif(preview, length):
    """A first directory, then the thumbnail directory saying the preview's length."""
    tiff = RawTiff(1200)
    tiff.dir(8, [(IMAGE_WIDTH, SHORT, 1, 5)], next_link=100)
    tiff.dir(100, [(COMPRESSION, SHORT, 1, 6), (THUMBNAIL_START, LONG, 1, 200), (THUMBNAIL_LENGTH, LONG, 1, length)])
    return tiff.put(200, preview)


def huge_preview():
    """The preview with its frame header claiming 65280 x 65280 pixels."""
    frame = PREVIEW.index(b"\xFF\xC0")
    return PREVIEW[: frame + 5] + b"\xFF\x00\xFF\x00" + PREVIEW[frame + 9 :]


def canon_note(note_fields, note_size=60, tiff_size=600):
    tiff = RawTiff(tiff_size)
    tiff.dir(8, [(MAKE, ASCII, 6, 100), (EXIF_IFD, LONG, 1, 40)]).dir(40, [(MAKER_NOTE, UNDEFINED, note_size, 120)])
    tiff.put(100, b"Canon\0")
    return note_fields(tiff)


def newer_nikon_note(exif_version):
    """A newer Nikon maker note (its own TIFF header, offsets from it) holding an ISO setting,
    in a file whose EXIF version is given: the version decides how the note is read."""
    header = b"Nikon\0\x02\x10\0\0" + b"MM\0*" + struct.pack(">I", 8)
    note = header + struct.pack(">H", 1) + struct.pack(">HHIHH", 0x0002, SHORT, 2, 0, 400) + struct.pack(">I", 0)
    tiff = RawTiff(300, big_endian=True)
    tiff.dir(8, [(MAKE, ASCII, 6, 100), (EXIF_IFD, LONG, 1, 40)]).put(100, b"NIKON\0")
    tiff.dir(40, [(EXIF_VERSION, UNDEFINED, 4, struct.unpack(">I", exif_version)[0]),
                  (MAKER_NOTE, UNDEFINED, len(note), 120)])
    return tiff.put(120, note)


def files():
    soi = b"\xFF\xD8"
    empty_exif = b"Exif\0\0II*\0\x08\0\0\0\0\0"
    yield "directory-cycle-exif-to-itself.jpg", jpeg(exif(RawTiff(200).dir(8, [(EXIF_IFD, LONG, 1, 8)])))
    yield "directory-cycle-exif-interop.tif", tiff_file(
        RawTiff(300).dir(8, [(EXIF_IFD, LONG, 1, 100)]).dir(100, [(INTEROP_IFD, LONG, 1, 8)]))
    yield "directory-cycle-gps-to-first.jpg", jpeg(exif(
        RawTiff(300).dir(8, [(GPS_IFD, LONG, 1, 100), (EXIF_IFD, LONG, 1, 100)])
        .dir(100, [(EXIF_IFD, LONG, 1, 8), (GPS_IFD, LONG, 1, 8)])))
    yield "directories-fanned-out.jpg", jpeg(exif(fanned_out_directories(levels=8, pointers=24)))
    yield "directories-overlapping.tif", tiff_file(overlapping_directories(300))
    yield "directories-overlapping.jpg", jpeg(exif(overlapping_directories(300)))
    yield "thumbnail-link-to-first-directory.jpg", jpeg(exif(
        RawTiff(400).dir(8, [(EXIF_IFD, LONG, 1, 100), (COMPRESSION, SHORT, 1, 6)], next_link=8)
        .dir(100, [(INTEROP_IFD, LONG, 1, 100)])))
    yield "thumbnail-link-past-the-end.tif", tiff_file(RawTiff(64).dir(8, [(IMAGE_WIDTH, SHORT, 1, 5)], 0xFFFFFFF0))
    yield "entry-count-65535.tif", tiff_file(RawTiff(64).dir(8, [(IMAGE_WIDTH, SHORT, 1, 5)], 0, 0xFFFF))
    yield "directory-cut-in-first-entry.jpg", jpeg(exif(RawTiff(16).dir(8, [], 0, 3)))
    yield "value-sizes-overflowing-32-bits.tif", tiff_file(RawTiff(200).dir(8, [
        (IMAGE_WIDTH, LONG, 0xFFFFFFFF, 40), (0x011A, RATIONAL, 0x20000000, 40), (0x011B, DOUBLE, 0x20000001, 40),
        (0x010E, ASCII, 0x7FFFFFFF, 40), (0x0111, SHORT, 0x80000000, 40)]))
    yield "value-offsets-out-of-the-block.jpg", jpeg(exif(RawTiff(124).dir(8, [
        (0x010E, ASCII, 8, 0), (MAKE, ASCII, 8, 2), (MODEL, ASCII, 8, 113), (0x0131, ASCII, 8, 120),
        (0x0132, ASCII, 8, 121), (0x013B, ASCII, 8, 0x7FFFFFFF), (0x8298, ASCII, 8, 0x80000000),
        (0x011A, RATIONAL, 1, 0xFFFFFFF8), (0x011B, RATIONAL, 1, 0xFFFFFFFF)])))
    yield "sub-directory-offsets-at-the-limits.jpg", jpeg(exif(RawTiff(100).dir(8, [
        (EXIF_IFD, LONG, 1, 0xFFFFFFFF), (GPS_IFD, LONG, 1, 0x7FFFFFFF), (INTEROP_IFD, LONG, 1, 0x80000000),
        (EXIF_IFD, LONG, 1, 99), (GPS_IFD, LONG, 1, 0), (EXIF_IFD, LONG, 1, 0xFFFFFFF7)])))
    yield "thumbnail-start-of-image-without-picture.jpg", jpeg(exif(thumbnail_exif(b"\xFF\xD8\xFF\xDB\x00\x43garbage\xFF\xD9", 900)))
    yield "thumbnail-claiming-huge-picture.jpg", jpeg(exif(thumbnail_exif(huge_preview(), len(PREVIEW))))
    # A comment first, so that a whole EXIF segment takes the slot a later file's cut one does.
    yield "maker-note-count-65535.jpg", jpeg(segment(0xFE, b"Canon"), exif(canon_note(lambda t: t.u16(120, 0xFFFF))))
    yield "maker-note-entries-at-the-limits.tif", tiff_file(canon_note(lambda t: t.dir(120, [
        (0x0001, SHORT, 0x40000000, 0xFFFFFFF0), (0x0004, SHORT, 30, 0x7FFFFFFF), (0x0006, ASCII, 32, 0x80000000)]),
        note_size=40))
    olympus = RawTiff(600).dir(8, [(MAKE, ASCII, 8, 100), (EXIF_IFD, LONG, 1, 40)]).dir(
        40, [(MAKER_NOTE, UNDEFINED, 30, 120)]).put(100, b"OLYMPUS\0").put(120, b"OLYMP\0\x01\0")
    yield "olympus-maker-note-outside-the-block.jpg", jpeg(exif(
        olympus.dir(128, [(0x0200, LONG, 3, 0xFFFFFFF7), (0x0207, ASCII, 100, 0x7FFFFFFF)])))
    yield "nikon-newer-note-shorter-than-its-header.jpg", jpeg(exif(
        RawTiff(600).dir(8, [(MAKE, ASCII, 6, 100), (MODEL, ASCII, 10, 110), (EXIF_IFD, LONG, 1, 40)])
        .dir(40, [(EXIF_VERSION, UNDEFINED, 4, 0x30323230), (MAKER_NOTE, UNDEFINED, 19, 140)])
        .put(100, b"NIKON\0").put(110, b"NIKON D70\0")))
    yield "nikon-exif-version-byte-above-127.jpg", jpeg(exif(newer_nikon_note(b"\xB0210")))
    yield "segment-length-0.jpg", soi + b"\xFF\xE1\x00\x00" + empty_exif
    yield "segment-length-1.jpg", soi + b"\xFF\xE1\x00\x01" + empty_exif
    yield "segment-length-past-the-end.jpg", soi + b"\xFF\xE1\xFF\xFF" + empty_exif
    yield "segment-length-bytes-cut-off.jpg", soi + b"\xFF\xE1\x01"
    yield "fill-bytes-to-the-end.jpg", soi + b"\xFF" * 5000
    yield "iptc-length-past-the-end.jpg", soi + b"\xFF\xED\xFF\xFF" + b"Photoshop 3.0\0\x1C\x02\x05\xFF\xFF"
    yield "comment-length-past-the-end.jpg", soi + b"\xFF\xFE\xFF\xFFhello"
    yield "thirty-comment-segments.jpg", soi + b"\xFF\xFE\x00\x03x" * 30
    yield "exif-segment-cut-after-a-comment.jpg", (
        soi + segment(0xFE, b"kept") + exif(RawTiff(40).dir(8, [(MAKE, ASCII, 6, 26)]).put(26, b"Canon\0"))[:20])
    yield "exif-header-only.jpg", soi + b"\xFF\xE1\x00\x08Exif\0\0"
    yield "exif-first-directory-at-the-largest-offset.jpg", soi + b"\xFF\xE1\x00\x10Exif\0\0II*\0\xFF\xFF\xFF\xFF"
    yield "exif-first-directory-offset-overflowing.jpg", soi + b"\xFF\xE1\x00\x10Exif\0\0II*\0\xF7\xFF\xFF\x7F"


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent / "regressions"
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
