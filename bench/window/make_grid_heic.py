#!/usr/bin/env python3
"""Makes a HEIF picture laid out as phones write their large ones: a grid of 512x512 tiles.

Usage: make_grid_heic.py TILE.heic OUT.heic [WIDTH HEIGHT]

TILE.heic is a single 512x512 HEVC picture from any encoder (ImageMagick's `convert` writes
one); every tile of the grid is that picture, all pointing at one copy of its coded bytes, so a
48-megapixel grid (the default, 8064x6048) is a file of the tile's size. Without a thumbnail.
"""
import struct
import sys

TILE = 512


def box(kind, payload):
    return struct.pack(">I", 8 + len(payload)) + kind + payload


def full_box(kind, version, flags, payload):
    return box(kind, struct.pack(">I", (version << 24) | flags) + payload)


def children(data, start, end):
    """(kind, payload start, box end) of each box between start and end."""
    at = start
    while at + 8 <= end:
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        header = 8
        if size == 1:
            size = struct.unpack(">Q", data[at + 8:at + 16])[0]
            header = 16
        elif size == 0:
            size = end - at
        yield kind, at + header, at + size
        at += size


def find(data, start, end, kind):
    for found, payload, box_end in children(data, start, end):
        if found == kind:
            return payload, box_end
    sys.exit(f"no {kind.decode()} box in the tile picture")


def tile_parts(data):
    """The tile's hvcC box, whole, and its coded bytes (the primary item's single extent)."""
    meta, meta_end = find(data, 0, len(data), b"meta")
    meta += 4  # version and flags
    iprp, iprp_end = find(data, meta, meta_end, b"iprp")
    ipco, ipco_end = find(data, iprp, iprp_end, b"ipco")
    hvcc, hvcc_end = find(data, ipco, ipco_end, b"hvcC")
    hvcc_box = data[hvcc - 8:hvcc_end]
    iloc, _ = find(data, meta, meta_end, b"iloc")
    version = data[iloc]
    sizes = data[iloc + 4]
    offset_size, length_size = sizes >> 4, sizes & 15
    base_size = data[iloc + 5] >> 4
    at = iloc + 6
    count = struct.unpack(">H", data[at:at + 2])[0]
    at += 2
    if count < 1 or version != 0 or offset_size != 4 or length_size != 4 or base_size not in (0, 4):
        sys.exit("the tile picture's item locations are not in the simple form this script reads")
    at += 4  # the item's number and data reference
    base = struct.unpack(">I", data[at:at + 4])[0] if base_size else 0
    at += base_size
    extents, offset, length = struct.unpack(">HII", data[at:at + 10])
    offset += base
    if extents != 1:
        sys.exit("the tile picture's coded bytes are not in one extent")
    return hvcc_box, data[offset:offset + length]


def grid_file(hvcc_box, coded, width, height):
    columns = (width + TILE - 1) // TILE
    rows = (height + TILE - 1) // TILE
    tiles = list(range(2, 2 + rows * columns))
    descriptor = struct.pack(">BBBBHH", 0, 0, rows - 1, columns - 1, width, height)

    ftyp = box(b"ftyp", b"heic" + struct.pack(">I", 0) + b"mif1heicmiaf")
    hdlr = full_box(b"hdlr", 0, 0, struct.pack(">I", 0) + b"pict" + bytes(12) + b"\0")
    pitm = full_box(b"pitm", 0, 0, struct.pack(">H", 1))
    infe = [full_box(b"infe", 2, 0, struct.pack(">HH", 1, 0) + b"grid" + b"\0")]
    infe += [full_box(b"infe", 2, 1, struct.pack(">HH", tile, 0) + b"hvc1" + b"\0") for tile in tiles]
    iinf = full_box(b"iinf", 0, 0, struct.pack(">H", len(infe)) + b"".join(infe))
    dimg = box(b"dimg", struct.pack(">HH", 1, len(tiles)) + b"".join(struct.pack(">H", t) for t in tiles))
    iref = full_box(b"iref", 0, 0, dimg)
    ispe_tile = full_box(b"ispe", 0, 0, struct.pack(">II", TILE, TILE))
    ispe_grid = full_box(b"ispe", 0, 0, struct.pack(">II", width, height))
    ipco = box(b"ipco", hvcc_box + ispe_tile + ispe_grid)
    associations = struct.pack(">HBB", 1, 1, 3)
    associations += b"".join(struct.pack(">HBBB", tile, 2, 0x80 | 1, 2) for tile in tiles)
    ipma = full_box(b"ipma", 0, 0, struct.pack(">I", 1 + len(tiles)) + associations)
    iprp = box(b"iprp", ipco + ipma)

    def meta_with(iloc):
        return full_box(b"meta", 0, 0, hdlr + pitm + iloc + iinf + iref + iprp)

    def iloc_at(data_start):
        entries = struct.pack(">HHHII", 1, 0, 1, data_start, len(descriptor))
        tile_at = data_start + len(descriptor)
        entries += b"".join(struct.pack(">HHHII", tile, 0, 1, tile_at, len(coded)) for tile in tiles)
        return full_box(b"iloc", 0, 0, bytes([0x44, 0x00]) + struct.pack(">H", 1 + len(tiles)) + entries)

    # The locations' size does not depend on where the data starts: measure once, then place.
    data_start = len(ftyp) + len(meta_with(iloc_at(0))) + 8
    meta = meta_with(iloc_at(data_start))
    return ftyp + meta + box(b"mdat", descriptor + coded)


def main():
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    width, height = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (8064, 6048)
    with open(sys.argv[1], "rb") as tile:
        hvcc_box, coded = tile_parts(tile.read())
    with open(sys.argv[2], "wb") as out:
        out.write(grid_file(hvcc_box, coded, width, height))


if __name__ == "__main__":
    main()
