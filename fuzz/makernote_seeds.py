#!/usr/bin/env python3
"""Writes fuzz_makernote seeds: the MakerNote bytes of every sample JPEG, each behind the
control byte that picks its maker, byte order and an EXIF version of the same kind; and a
crafted note of each maker whose layout the samples lack (headers, byte-order marks,
sub-directories, newer tags and enciphered blocks), so that every maker table is reached from
the first run."""
import pathlib
import struct
import sys

# The target's Make and Model texts (fuzz_makernote.cpp, kMakers).
MAKES = [("NIKON CORPORATION", "NIKON D70"), ("OLYMPUS OPTICAL CO.,LTD", "C3040Z"),
         ("CASIO COMPUTER CO.,LTD.", "QV-3000EX"), ("FUJIFILM", "FinePix S2Pro"), ("Canon", "Canon EOS 10D"),
         ("SEIKO EPSON CORP.", "PhotoPC 3000Z"), ("SANYO Electric Co.,Ltd.", "SR6"),
         ("Minolta Co., Ltd.", "DiMAGE 7Hi"), ("Panasonic", "DMC-FZ30"), ("Apple", "iPhone 11 Pro"),
         ("PENTAX Corporation", "PENTAX K10D"), ("SAMSUNG", "SM-G973F"), ("DJI ", "FC220"),
         ("EASTMAN KODAK COMPANY", "KODAK DC240 ZOOM DIGITAL CAMERA"), ("LEICA", "DIGILUX 2"), ("SIGMA", "SIGMA SD9"),
         ("SONY", "ILCE-7M3"), ("Leica Camera AG", "M8 Digital Camera")]
MAKER_KEYS = [make[:5].upper() for make, _model in MAKES]
# Makes of the samples read with another maker's table.
KEY_ALIASES = {"KONIC": "MINOL", "OM DI": "OLYMP", "FUJI ": "FUJIF"}


def note_offset(index):
    """Where the target puts the note in its TIFF bytes with EXIF version 0220 (BuildTiff): after
    the header, IFD0 (3 entries), the EXIF directory (2 entries) and the Make and Model texts."""
    make, model = MAKES[index]
    return 8 + (2 + 3 * 12 + 4) + (2 + 2 * 12 + 4) + len(make) + 1 + len(model) + 1


def control_for(index, big_endian):
    """The target's first two bytes: the control byte (the byte order in bit 3) and the maker
    `index`."""
    return bytes([8 if big_endian else 0, index])


def directory(entries, order, origin, value_origin):
    """A directory at note byte `origin`: (tag, type, count, bytes) entries, a zero link, then
    the values longer than four bytes; their offsets count from note byte `value_origin`."""
    values = b""
    body = struct.pack(order + "H", len(entries))
    after = origin + 2 + 12 * len(entries) + 4
    for tag, kind, count, value in entries:
        if len(value) <= 4:
            body += struct.pack(order + "HHI", tag, kind, count) + value.ljust(4, b"\0")
        else:
            body += struct.pack(order + "HHII", tag, kind, count, after + len(values) - value_origin)
            values += value
    return body + b"\0\0\0\0" + values


def crafted_notes():
    """(name, control byte, note) for a note of each maker read by its own header or Make."""
    notes = []
    serial = (0x0229, 2, 10, b"1234567\0\0\0")
    for name, index, header, order, entries in [
        ("apple", 9, b"Apple iOS\0\0\x01MM", ">", [(0x0001, 9, 1, struct.pack(">i", 11)),
                                                   (0x0008, 10, 3, struct.pack(">6i", -1, 10, -99, 100, 3, 50)),
                                                   (0x000C, 10, 2, struct.pack(">4i", 4665, 256, 1927, 256))]),
        ("panasonic", 8, b"Panasonic\0\0\0", "<", [(0x0001, 3, 1, struct.pack("<H", 2)),
                                                    (0x0025, 7, 16, b"\0\0S010604030293\0")]),
        ("leica", 14, b"LEICA\0\0\0", "<", [(0x0002, 7, 4, b"\0\x01\0\x15")]),
        ("pentax-aoc", 10, b"AOC\0MM", ">", [serial, (0x0006, 7, 4, b"\x07\xd7\x03\x11")]),
        ("pentax", 10, b"PENTAX \0II", "<", [serial, (0x0012, 4, 1, struct.pack("<I", 400))]),
        ("ricoh-pentax", 10, b"RICOH\0II", "<", [serial]),
        ("ricoh", 10, b"Ricoh\0\0\0", ">", [(0x0001, 2, 6, b"Rdc\0\0\0")]),
        ("sigma", 15, b"SIGMA\0\0\0\x01\0", "<", [(0x0002, 2, 9, b"1000000\0\0")]),
        ("samsung", 11, b"", "<", [(0x0001, 7, 4, b"0100"), (0xA002, 2, 12, b"R58M12345AB\0"),
                                     (0xA003, 3, 1, struct.pack("<H", 13))]),
        ("dji", 12, b"", "<", [(0x0001, 2, 4, b"DJI\0"), (0x0006, 11, 1, struct.pack("<f", -12.5))]),
    ]:
        big_endian = order == ">"
        relative_to_note = header[:5] in (b"Apple", b"PENTA", b"RICOH")
        start = len(header)
        origin = 0 if relative_to_note else -note_offset(index)
        notes.append((name, control_for(index, big_endian), header + directory(entries, order, start, origin)))
    # The newer Olympus layout: a main directory pointing at equipment and camera settings.
    for name, header in [("olympus-newer", b"OLYMPUS\0II\x03\0"), ("om-system", b"OM SYSTEM\0\0\0II\x04\0")]:
        start = len(header)
        main_size = 2 + 3 * 12 + 4 + 8
        equipment_at = start + main_size
        equipment = directory([(0x0101, 2, 10, b"BH1234567\0"), (0x0201, 1, 4, b"\0\x10\0\x01")],
                              "<", equipment_at, 0)
        settings_at = equipment_at + len(equipment)
        settings = directory([(0x0200, 3, 1, struct.pack("<H", 3))], "<", settings_at, 0)
        main = directory([(0x0207, 2, 8, b"E-M1\0\0\0\0"), (0x2010, 13, 1, struct.pack("<I", equipment_at)),
                          (0x2020, 13, 1, struct.pack("<I", settings_at))], "<", start, 0)
        notes.append((name, control_for(1, False), header + main + equipment + settings))
    return notes


def sony_enciphered(clear):
    """Sony's byte substitution: a byte b below 249 becomes b cubed modulo 249."""
    return bytes((b * b * b) % 249 if b < 249 else b for b in clear)


def lens_and_block_notes():
    """(name, control bytes, note) for the newer tags and enciphered blocks of Sony, Nikon, Canon,
    Pentax, Olympus and Fujifilm notes."""
    sony_at = note_offset(MAKER_KEYS.index("SONY"))
    shot = bytearray(0x60)
    shot[0x3A:0x3E] = struct.pack("<I", 4321)
    lens = bytearray(16)
    lens[8], lens[9:11] = 4, struct.pack("<H", 32785)
    sony = [(0x0102, 4, 1, struct.pack("<I", 2)), (0x2031, 2, 13, b"123456789012\0"),
            (0x9050, 7, len(shot), sony_enciphered(bytes(shot))), (0x940C, 7, len(lens), sony_enciphered(bytes(lens))),
            (0xB027, 4, 1, struct.pack("<I", 65535)), (0xB02A, 7, 8, bytes([0x83, 0, 0x18, 0, 0x55, 0x35, 0x56, 0]))]
    sony_index = MAKER_KEYS.index("SONY")
    yield "sony-header", control_for(sony_index, False), b"SONY DSC \0\0\0" + directory(sony, "<", 12, -sony_at)
    yield "sony-plain", control_for(sony_index, False), directory(sony, "<", 0, -sony_at)

    lens_data = bytes.fromhex("303230343a41355c01f11214fd7774b4c879a74a1633bdb418e927d2ea6f61c08cc56b7efeeb450c")
    nikon = [(0x001D, 2, 8, b"2100345\0"), (0x001F, 7, 8, b"0100\x01\0\0\0"), (0x0083, 1, 1, b"\x06"),
             (0x0098, 7, len(lens_data), lens_data), (0x00A7, 4, 1, struct.pack(">I", 70123))]
    nikon_header = b"Nikon\0\x02\x10\0\0MM\0\x2a\0\0\0\x08"
    yield "nikon-lens-data", control_for(0, True), nikon_header + directory(nikon, ">", 18, 10)

    canon_index = MAKER_KEYS.index("CANON")
    settings = struct.pack("<" + "H" * 40, *([80] + [0] * 21 + [237] + [0] * 17))
    file_info = struct.pack("<" + "H" * 70, *([140] + [0] * 60 + [266] + [0] * 8))
    canon = [(0x0001, 3, 40, settings), (0x0028, 1, 16, bytes(range(16))),
             (0x0035, 4, 4, struct.pack("<IiII", 16, -300, 3, 60)), (0x0038, 7, 16, b"\x10\0\0\0LP-E6NH\0\0\0\0\0"),
             (0x0093, 3, 70, file_info), (0x0095, 2, 23, b"RF24-105mm F4 L IS USM\0"),
             (0x4019, 7, 8, b"\x02\x30\x00\x11\x22\x87\0\0")]
    yield "canon-lens", control_for(canon_index, False), directory(canon, "<", 0, -note_offset(canon_index))
    # The camera information block; the target's Model ("Canon EOS 10D") has no known layout, so
    # the seed reaches the look-up and the block's bounds.
    camera_info = [(0x000D, 7, 0x40, bytes(0x19) + b"\x97" + bytes(0x26))]
    yield "canon-camera-info", control_for(canon_index, True), directory(camera_info, ">", 0, -note_offset(canon_index))

    pentax = [(0x0006, 7, 4, b"\x07\xe3\x06\x11"), (0x0007, 7, 3, b"\x0c\x22\x33"), (0x003F, 1, 2, b"\x07\xf3"),
              (0x005D, 7, 4, bytes.fromhex("f43efad7"))]
    yield "pentax-lens-count", control_for(MAKER_KEYS.index("PENTA"), False), b"PENTAX \0II" + directory(
        pentax, "<", 10, 0)

    plain_lens_data = b"0100\0\0" + bytes.fromhex("b05450501414b2")
    nikon_f = [(0x0083, 1, 1, b"\x06"), (0x0098, 7, len(plain_lens_data), plain_lens_data)]
    yield "nikon-f-lens", control_for(0, True), nikon_header + directory(nikon_f, ">", 18, 10)

    leica_m8_index = len(MAKES) - 1
    leica_m8 = [(0x0300, 3, 1, struct.pack("<H", 1)), (0x0303, 4, 1, struct.pack("<I", 3101234)),
                (0x0320, 9, 1, struct.pack("<i", 31)), (0x0340, 4, 1, struct.pack("<I", 99))]
    yield "leica-m8", control_for(leica_m8_index, False), b"LEICA\0\0\0" + directory(
        leica_m8, "<", 8, -note_offset(leica_m8_index))
    leica_m = [(0x0303, 2, 17, b"Summilux-M 1:1.4\0"), (0x0304, 4, 1, struct.pack("<I", 1200))]
    yield "leica-m", control_for(leica_m8_index, False), b"LEICA\0\x08\0" + directory(
        leica_m, "<", 8, -note_offset(leica_m8_index))
    leica_compact = [(0x0303, 2, 17, b"Summilux 1:1.7/28"), (0x0305, 2, 12, b"SER12345678\0")]
    yield "leica-compact", control_for(leica_m8_index, False), b"LEICA\0\x06\0" + directory(leica_compact, "<", 8, 0)

    olympus_header = b"OLYMPUS\0II\x03\0"
    equipment_at = len(olympus_header) + 2 + 12 + 4
    olympus = directory([(0x2010, 4, 1, struct.pack("<I", equipment_at))], "<", len(olympus_header), 0)
    equipment = directory([(0x0201, 1, 6, b"\x02\0\x05\x10\0\0")], "<", equipment_at, 0)
    yield "olympus-lens-type", control_for(1, False), olympus_header + olympus + equipment

    # The older layout points at the same directories, its offsets from the TIFF header.
    older_at = note_offset(1)
    older_equipment_at = 8 + 2 + 12 + 4
    older = directory([(0x2010, 13, 1, struct.pack("<I", older_at + older_equipment_at))], "<", 8, -older_at)
    older_equipment = directory([(0x0201, 1, 6, b"\0\0\x05\0\0\0"), (0x0202, 2, 10, b"ABC987654\0")], "<",
                                older_equipment_at, -older_at)
    yield "olympus-older-equipment", control_for(1, False), b"OLYMP\0\x01\0" + older + older_equipment

    # Notes known by headers of other makes: Sony's phones and Hasselblads, the cameras Olympus
    # and Fujifilm made for others, Leica's M10 and newer headers.
    creative = [(0xB020, 2, 9, b"Standard\0"), (0x0102, 4, 1, struct.pack("<I", 2))]
    for name, header in [("sony-mobile", b"SONY MOBILE\0"), ("sony-vhab", b"VHAB     \0\0\0")]:
        yield name, control_for(sony_index, False), header + directory(creative, "<", 12, -sony_at)
    # Sony Ericsson's phones: the directory at byte 20, its offsets from byte 12.
    semc = [(0x0201, 4, 1, struct.pack("<I", 4096)), (0x0202, 4, 1, struct.pack("<I", 512)),
            (0x2000, 7, 8, b"0100SEMC")]
    yield "sony-ericsson", control_for(sony_index, False), b"SEMC MS".ljust(20, b"\0") + directory(semc, "<", 20, 12)
    olympus_at = note_offset(1)
    firmware = [(0x0207, 2, 8, b"D4029\0\0\0"), (0x0209, 2, 10, b"CAMERAID\0\0")]
    for name, header in [("olympus-camer", b"CAMER\0\x01\0"), ("olympus-sony-pi", b"SONY PI\0\0\0\0\0")]:
        yield name, control_for(1, False), header + directory(firmware, "<", len(header), -olympus_at)
    leica_m10 = [(0x0304, 4, 1, struct.pack(">I", 1200)), (0x0311, 10, 1, struct.pack(">ii", 55, 10)),
                 (0x034C, 2, 7, b"User 1\0")]
    yield "leica-m10", control_for(leica_m8_index, True), b"LEICA\0\x02\0" + directory(
        leica_m10, ">", 8, -note_offset(leica_m8_index))
    yield "leica-camera-ag", control_for(leica_m8_index, False), b"LEICA CAMERA AG\0\0\0" + directory(
        [(0x0051, 2, 12, b"LEICA DG 12\0")], "<", 18, -note_offset(leica_m8_index))
    yield ("generale", control_for(MAKER_KEYS.index("FUJIF"), False),
           b"GENERALE" + struct.pack("<I", 12) + directory([(0x1000, 2, 8, b"NORMAL \0")], "<", 12, 0))
    ge = [(0x0202, 3, 1, struct.pack("<H", 1)), (0x0207, 2, 10, b"E1050\0\0\0\0\0"), (0x0300, 2, 8, b"GE\0\0\0\0\0\0")]
    yield "general-imaging", control_for(MAKER_KEYS.index("FUJIF"), False), b"GE".ljust(18, b"\0") + directory(ge, "<", 18, 0)

    # Kodak's "KDK" records: fields from byte 8 in the header's byte order.
    for name, header, order in [("kodak-kdk-info", b"KDK INFO", ">"), ("kodak-kdk", b"KDK\0\0\0\0\0", "<")]:
        record = bytearray(0x6C)
        record[0:8] = b"DX6490\0\0"
        record[0x0C:0x0E] = struct.pack(order + "H", 2304)
        record[0x1E:0x24] = struct.pack(order + "HI", 280, 1667)
        record[0x66:0x68] = struct.pack(order + "H", 32)
        yield name, control_for(MAKER_KEYS.index("EASTM"), order == ">"), header + bytes(record)

    # Reconyx's records: the HyperFire's (by its version word, under any Make the target gives),
    # the HyperFire 2's and the UltraFire's by their headers.
    hyper_fire = struct.pack("<10H", 0xF101, 3, 10, 273, 0x2011, 0x0415, ord("M"), 2, 3, 0) + bytes(0x58)
    yield "reconyx-hyperfire", control_for(0, False), hyper_fire
    yield "reconyx-hyperfire2", control_for(0, False), b"RECONYXH2\0" + bytes(0x2A) + struct.pack(
        "<3H", 1, 2, 0x61) + bytes(0x64)
    yield "reconyx-ultrafire", control_for(0, False), b"RECONYXUF\0" + bytes(0x0E) + b"\x01\x02\x10\x20\x06\x15A" + bytes(
        0x50)

    fuji = [(0x0010, 2, 13, b"FC  A1234567\0"), (0x1401, 3, 1, struct.pack("<H", 0x600)),
            (0x1404, 5, 1, struct.pack("<II", 180, 10))]
    yield ("fujifilm-film", control_for(MAKER_KEYS.index("FUJIF"), False),
           b"FUJIFILM" + struct.pack("<I", 12) + directory(fuji, "<", 12, 0))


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
        key = KEY_ALIASES.get(key, key)
        if note and key in MAKER_KEYS:
            control = control_for(MAKER_KEYS.index(key), order == ">")
            if version and version <= b"0210":
                control = bytes([control[0] | 0x10]) + control[1:]  # the target's EXIF version 0210
            (out / path.name).write_bytes(control + note)
    for name, control, note in [*crafted_notes(), *lens_and_block_notes()]:
        (out / ("crafted-" + name)).write_bytes(control + note)


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
