#!/usr/bin/env python3
"""Writes fuzz_xmp seeds: the XMP packets the sample files store as plain text (found by their
<?xpacket or <x:xmpmeta wrappers), the packets of the XMP test data, and the metadata heads
of the JPEG files, whose APP1 and APP13 segments the target reads."""
import pathlib
import re
import sys

WRAPPED = re.compile(rb"<\?xpacket begin.*?<\?xpacket end[^>]*>|<x:xmpmeta.*?</x:xmpmeta>", re.S)
HEAD_BYTES = 70000


def main(corpus, *folders):
    out = pathlib.Path(corpus)
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if not path.is_file() or path.suffix in (".md", ".sh", ".values"):
                continue
            data = path.read_bytes()
            if data.startswith(b"\xff\xd8"):
                (out / f"{path.name}.head").write_bytes(data[:HEAD_BYTES])
            for number, packet in enumerate(WRAPPED.findall(data)):
                (out / f"{path.name}.{number}.xmp").write_bytes(packet)


if __name__ == "__main__":
    main(*sys.argv[1:])
