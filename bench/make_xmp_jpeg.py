#!/usr/bin/env python3
"""Writes a copy of a JPEG with an XMP packet of the size asked for, as cameras and editors
write them: a large standard packet of editing settings and history, or a standard packet
naming an extended one that holds a base64 picture and depth map in chunks of APP1 segments.

Usage: make_xmp_jpeg.py standard BYTES IN.jpg OUT.jpg
       make_xmp_jpeg.py extended BYTES IN.jpg OUT.jpg
"""
import base64
import hashlib
import random
import struct
import sys

XMP_SIGNATURE = b"http://ns.adobe.com/xap/1.0/\0"
EXTENDED_SIGNATURE = b"http://ns.adobe.com/xmp/extension/\0"
# The largest APP1 body, less the chunk header (signature, GUID, full length, offset).
CHUNK_DATA = 65533 - len(EXTENDED_SIGNATURE) - 32 - 8


def wrapped(description):
    return ('<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?>\n'
            '<x:xmpmeta xmlns:x="adobe:ns:meta/" x:xmptk="XMP Core 6.0.0">\n'
            ' <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">\n'
            + description +
            ' </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end="w"?>').encode("utf-8")


def standard_packet(size, rng):
    """Editing settings as attributes, a long history as a sequence of structures."""
    attributes = []
    for i in range(120):
        attributes.append(f'   crs:Setting{i}="{rng.randint(-100, 100)}"')
    history = []
    i = 0
    body = "\n".join(attributes)
    while len(body) + sum(len(h) for h in history) < size - 1500:
        history.append(
            '     <rdf:li stEvt:action="saved" stEvt:instanceID="xmp.iid:%032x"'
            ' stEvt:when="2024-05-%02dT10:%02d:00+02:00" stEvt:softwareAgent="Editor 12.%d"'
            ' stEvt:changed="/metadata"/>\n' % (rng.getrandbits(128), i % 28 + 1, i % 60, i % 10))
        i += 1
    description = (
        '  <rdf:Description rdf:about=""\n'
        '    xmlns:crs="http://ns.adobe.com/camera-raw-settings/1.0/"\n'
        '    xmlns:xmpMM="http://ns.adobe.com/xap/1.0/mm/"\n'
        '    xmlns:stEvt="http://ns.adobe.com/xap/1.0/sType/ResourceEvent#"\n'
        '    xmlns:dc="http://purl.org/dc/elements/1.1/"\n' + body + '>\n'
        '   <dc:title><rdf:Alt><rdf:li xml:lang="x-default">Edited</rdf:li></rdf:Alt></dc:title>\n'
        '   <xmpMM:History>\n    <rdf:Seq>\n' + "".join(history) + '    </rdf:Seq>\n   </xmpMM:History>\n'
        '  </rdf:Description>\n')
    return wrapped(description)


def extended_packets(size, rng):
    """A portrait shot's packets: the picture and its depth map in the extended packet."""
    image = bytes(rng.getrandbits(8) for _ in range(size * 3 // 4 * 4 // 5))
    depth = bytes(rng.getrandbits(8) for _ in range(size * 3 // 4 // 5))
    extended = wrapped(
        '  <rdf:Description rdf:about=""\n'
        '    xmlns:GImage="http://ns.google.com/photos/1.0/image/"\n'
        '    xmlns:GDepth="http://ns.google.com/photos/1.0/depthmap/"\n'
        '   GImage:Data="' + base64.b64encode(b"\xff\xd8\xff\xe0" + image).decode() + '"\n'
        '   GDepth:Data="' + base64.b64encode(b"\x89PNG\r\n\x1a\n" + depth).decode() + '"/>\n')
    guid = hashlib.md5(extended).hexdigest().upper().encode()
    standard = wrapped(
        '  <rdf:Description rdf:about=""\n'
        '    xmlns:xmpNote="http://ns.adobe.com/xmp/note/"\n'
        '    xmlns:GImage="http://ns.google.com/photos/1.0/image/"\n'
        '    xmlns:GDepth="http://ns.google.com/photos/1.0/depthmap/"\n'
        '   GImage:Mime="image/jpeg" GDepth:Mime="image/png" GDepth:Format="RangeInverse"\n'
        '   GDepth:Near="0.25" GDepth:Far="4.5"\n'
        '   xmpNote:HasExtendedXMP="' + guid.decode() + '"/>\n')
    chunks = []
    for offset in range(0, len(extended), CHUNK_DATA):
        chunks.append(EXTENDED_SIGNATURE + guid + struct.pack(">II", len(extended), offset) +
                      extended[offset:offset + CHUNK_DATA])
    return standard, chunks


def app1(body):
    return b"\xff\xe1" + struct.pack(">H", len(body) + 2) + body


def main():
    kind, size, source, target = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    rng = random.Random(size)
    data = open(source, "rb").read()
    # After the start of image and the segments up to the last APP1 already there (EXIF).
    at = 2
    insert = 2
    while at + 4 <= len(data) and data[at] == 0xFF and 0xE0 <= data[at + 1] <= 0xEF:
        at += 2 + struct.unpack(">H", data[at + 2:at + 4])[0]
        insert = at
    if kind == "standard":
        segments = app1(XMP_SIGNATURE + standard_packet(size, rng))
    else:
        standard, chunks = extended_packets(size, rng)
        segments = app1(XMP_SIGNATURE + standard) + b"".join(app1(chunk) for chunk in chunks)
    open(target, "wb").write(data[:insert] + segments + data[insert:])


if __name__ == "__main__":
    main()
