#!/usr/bin/env python3
"""Writes fuzz_makernote seeds: the MakerNote bytes of every sample JPEG, each behind the
control byte that picks its maker, byte order and an EXIF version of the same kind; and a
crafted note of each maker whose newer tags and enciphered blocks no sample holds."""
import pathlib
import struct
import sys

MAKER_KEYS = ["NIKON", "OLYMP", "CASIO", "FUJIF", "CANON", "SEIKO", "SANYO", "MINOL", "SONY"]

# Where the fuzz target puts a maker note (its offset from the TIFF header) for these makers,
# with an EXIF version entry: after IFD0, the EXIF directory, the Make and the Model texts.
SONY_NOTE_AT = 80 + len("SONY\0") + len("ILCE-7M3\0")
CANON_NOTE_AT = 80 + len("Canon\0") + len("Canon EOS 10D\0")


def control_of(maker, big_endian=False):
    index = MAKER_KEYS.index(maker)
    return (index & 7) | (0x80 if index & 8 else 0) | (8 if big_endian else 0)


def directory(entries, order, start, value_base):
    """A directory at note byte `start` and its values after it; an offset for note byte X
    is X + value_base."""
    out = struct.pack(order + "H", len(entries))
    values = b""
    at = start + 2 + 12 * len(entries) + 4
    for tag, kind, count, payload in entries:
        if len(payload) <= 4:
            out += struct.pack(order + "HHI", tag, kind, count) + payload.ljust(4, b"\0")
        else:
            out += struct.pack(order + "HHII", tag, kind, count, at + len(values) + value_base)
            values += payload + (b"\0" if len(payload) % 2 else b"")
    return out + b"\0\0\0\0" + values


def sony_enciphered(clear):
    return bytes((b * b * b) % 249 if b < 249 else b for b in clear)


def crafted_notes():
    shot = bytearray(0x60)
    shot[0x3A:0x3E] = struct.pack("<I", 4321)
    lens = bytearray(16)
    lens[8], lens[9:11] = 4, struct.pack("<H", 32785)
    sony = [(0x0102, 4, 1, struct.pack("<I", 2)), (0x2031, 2, 13, b"123456789012\0"),
            (0x9050, 7, len(shot), sony_enciphered(bytes(shot))), (0x940C, 7, len(lens), sony_enciphered(bytes(lens))),
            (0xB027, 4, 1, struct.pack("<I", 65535)), (0xB02A, 7, 8, bytes([0x83, 0, 0x18, 0, 0x55, 0x35, 0x56, 0]))]
    header = b"SONY DSC \0\0\0"
    yield "sony-header", control_of("SONY"), header + directory(sony, "<", 12, SONY_NOTE_AT)
    yield "sony-plain", control_of("SONY"), directory(sony, "<", 0, SONY_NOTE_AT)

    lens_data = bytes.fromhex("303230343a41355c01f11214fd7774b4c879a74a1633bdb418e927d2ea6f61c08cc56b7efeeb450c")
    nikon = [(0x001D, 2, 8, b"2100345\0"), (0x001F, 7, 8, b"0100\x01\0\0\0"), (0x0083, 1, 1, b"\x06"),
             (0x0098, 7, len(lens_data), lens_data), (0x00A7, 4, 1, struct.pack(">I", 70123))]
    nikon_header = b"Nikon\0\x02\x10\0\0MM\0\x2a\0\0\0\x08"
    yield "nikon-lens-data", control_of("NIKON", True), nikon_header + directory(nikon, ">", 18, -10)

    settings = struct.pack("<" + "H" * 40, *([80] + [0] * 21 + [237] + [0] * 17))
    file_info = struct.pack("<" + "H" * 70, *([140] + [0] * 60 + [266] + [0] * 8))
    canon = [(0x0001, 3, 40, settings), (0x0028, 1, 16, bytes(range(16))),
             (0x0035, 4, 4, struct.pack("<IiII", 16, -300, 3, 60)), (0x0038, 7, 16, b"\x10\0\0\0LP-E6NH\0\0\0\0\0"),
             (0x0093, 3, 70, file_info), (0x0095, 2, 23, b"RF24-105mm F4 L IS USM\0"),
             (0x4019, 7, 8, b"\x02\x30\x00\x11\x22\x87\0\0")]
    yield "canon-lens", control_of("CANON"), directory(canon, "<", 0, CANON_NOTE_AT)

    fuji = [(0x0010, 2, 13, b"FC  A1234567\0"), (0x1401, 3, 1, struct.pack("<H", 0x600)),
            (0x1404, 5, 1, struct.pack("<II", 180, 10))]
    yield "fujifilm-film", control_of("FUJIF"), b"FUJIFILM" + struct.pack("<I", 12) + directory(fuji, "<", 12, 0)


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
        key = make.rstrip(b"\0")[:5].decode("latin-1").upper()
        if note and key in MAKER_KEYS:
            control = control_of(key, order == ">")
            if version and version <= b"0210":
                control |= 0x10  # the target's EXIF version 0210: older Nikon kinds
            (out / path.name).write_bytes(bytes([control]) + note)
    for name, control, note in crafted_notes():
        (out / ("crafted-" + name)).write_bytes(bytes([control]) + note)


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
