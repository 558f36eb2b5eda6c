#!/usr/bin/env python3
"""Writes fuzz_makernote seeds: the MakerNote bytes of every sample JPEG, each behind the
control byte that picks its maker, byte order and an EXIF version of the same kind."""
import pathlib
import struct
import sys

MAKER_KEYS = ["NIKON", "OLYMP", "CASIO", "FUJIF", "CANON", "SEIKO", "SANYO", "MINOL"]


def exif_block(data):
    pos = 2
    while pos + 4 <= len(data) and data[pos] == 0xFF:
        marker, size = data[pos + 1], struct.unpack(">H", data[pos + 2:pos + 4])[0]
        if marker == 0xE1 and data[pos + 4:pos + 10] == b"Exif\0\0":
            return data[pos + 10:pos + 2 + size]
        if marker in (0xDA, 0xD9):
            break
        pos += 2 + size
    return None


def entries(tiff, order, offset):
    if offset + 2 > len(tiff):
        return
    count = struct.unpack(order + "H", tiff[offset:offset + 2])[0]
    for i in range(count):
        at = offset + 2 + 12 * i
        if at + 12 > len(tiff):
            return
        tag, kind, n, value = struct.unpack(order + "HHII", tiff[at:at + 12])
        yield tag, kind, n, value, tiff[at + 8:at + 12]


def maker_note_and_make(tiff):
    order = "<" if tiff[:2] == b"II" else ">"
    make, note, version = b"", None, b""
    ifd0 = struct.unpack(order + "I", tiff[4:8])[0]
    for tag, _kind, n, value, inline in entries(tiff, order, ifd0):
        if tag == 0x010F:
            make = tiff[value:value + n] if n > 4 else inline[:n]
        if tag == 0x8769:
            for tag2, _k, n2, value2, _i in entries(tiff, order, value):
                if tag2 == 0x927C:
                    note = tiff[value2:value2 + n2]
                if tag2 == 0x9000:
                    version = _i
    return order, make, note, version


def main(samples, out):
    out.mkdir(parents=True, exist_ok=True)
    for path in sorted(samples.rglob("*.jp*g")):
        tiff = exif_block(path.read_bytes())
        if not tiff:
            continue
        try:
            order, make, note, version = maker_note_and_make(tiff)
        except struct.error:
            continue
        key = make[:5].decode("latin-1").upper()
        if note and key in MAKER_KEYS:
            control = MAKER_KEYS.index(key) | (8 if order == ">" else 0)
            if version and version <= b"0210":
                control |= 0x10  # the target's EXIF version 0210: older Nikon kinds
            (out / path.name).write_bytes(bytes([control]) + note)


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
