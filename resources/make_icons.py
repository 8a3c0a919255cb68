#!/usr/bin/env python3
"""Draws Sorvex's icons and writes them as .ico files (16 colours each).

    make_icons.py OUTPUT_DIR

writes OUTPUT_DIR/sorvex.ico (32 x 32 and 16 x 16, icon 131) and
OUTPUT_DIR/sorvex_small.ico (16 x 16, icon 136). The drawing is a calculator:
a navy body, a display showing digits, and four keys with + - x and a division sign.
"""
import os
import struct
import sys

# The 16 colours of the standard Windows palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Letters of the drawings: palette index of each; "." is transparent.
COLOURS = {"K": 0, "N": 4, "G": 8, "S": 7, "L": 10, "T": 2, "W": 15, "R": 1}

ICON_32 = """
................................
..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..
.KNNNNNNNNNNNNNNNNNNNNNNNNNNNNK.
.KNNNNNNNNNNNNNNNNNNNNNNNNNNNNK.
.KNNKKKKKKKKKKKKKKKKKKKKKKKKNNK.
.KNNKLLLLLLLLLLLLLLLLLLLLLLKNNK.
.KNNKLLLLTTTLLLLTLLTLTLLLLLKNNK.
.KNNKLLLLLLTLLLTTLLTLTLLLLLKNNK.
.KNNKLLLLTTTLLLLTLLTTTLLLLLKNNK.
.KNNKLLLLLLTLLLLTLLLLTLLLLLKNNK.
.KNNKLLLLTTTLTLTTTLLLTLLLLLKNNK.
.KNNKLLLLLLLLLLLLLLLLLLLLLLKNNK.
.KNNKKKKKKKKKKKKKKKKKKKKKKKKNNK.
.KNNNNNNNNNNNNNNNNNNNNNNNNNNNNK.
.KNNWWWWWWWWWWNNNNWWWWWWWWWWNNK.
.KNNWSSSSSSSSGNNNNWSSSSSSSSGNNK.
.KNNWSSSSKSSSGNNNNWSSSSSSSSGNNK.
.KNNWSSSSKSSSGNNNNWSSSSSSSSGNNK.
.KNNWSSKKKKKSGNNNNWSSKKKKKSGNNK.
.KNNWSSSSKSSSGNNNNWSSSSSSSSGNNK.
.KNNWSSSSKSSSGNNNNWSSSSSSSSGNNK.
.KNNWGGGGGGGGGNNNNWGGGGGGGGGNNK.
.KNNNNNNNNNNNNNNNNNNNNNNNNNNNNK.
.KNNWWWWWWWWWWNNNNWWWWWWWWWWNNK.
.KNNWSSSSSSSSGNNNNWSSSSSSSSGNNK.
.KNNWSSKSSSKSGNNNNWSSSSKSSSGNNK.
.KNNWSSSKSKSSGNNNNWSSSSSSSSGNNK.
.KNNWSSSSKSSSGNNNNWSSKKKKKSGNNK.
.KNNWSSSKSKSSGNNNNWSSSSSSSSGNNK.
.KNNWSSKSSSKSGNNNNWSSSSKSSSGNNK.
.KNNWGGGGGGGGGNNNNWGGGGGGGGGNNK.
..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..
"""

ICON_16 = """
KKKKKKKKKKKKKKKK
KNNNNNNNNNNNNNNK
KNLLLLLLLLLLLLNK
KNLLLLLLLTLTTLNK
KNLLLLLLLLLLLLNK
KNNNNNNNNNNNNNNK
KNWWWWWNNWWWWWNK
KNSSKSSNNSSSSSNK
KNSKKKSNNSKKKSNK
KNSSKSSNNSSSSSNK
KNNNNNNNNNNNNNNK
KNWWWWWNNWWWWWNK
KNSKSKSNNSSSKSNK
KNSSKSSNNSSKSSNK
KNSKSKSNNSKSSSNK
KKKKKKKKKKKKKKKK
"""


def rows_of(drawing):
    rows = drawing.strip().splitlines()
    size = len(rows)
    if any(len(row) != size for row in rows):
        raise ValueError("a drawing must be square")
    return rows


def image_bytes(drawing):
    """One icon image: BITMAPINFOHEADER, palette, 4-bit colour bits, 1-bit mask."""
    rows = rows_of(drawing)
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    colour_row_bytes = (size // 2 + 3) // 4 * 4     # rows are padded to 4 bytes
    mask_row_bytes = (size // 8 + 3) // 4 * 4
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):                      # bitmaps are stored bottom-up
        indexes = [COLOURS.get(c, 0) for c in row]
        packed = bytes((indexes[i] << 4) | indexes[i + 1] for i in range(0, size, 2))
        colour += packed.ljust(colour_row_bytes, b"\0")
        bits = 0
        for c in row:
            bits = (bits << 1) | (c == ".")
        mask += bits.to_bytes(size // 8, "big").ljust(mask_row_bytes, b"\0")
    return header + palette + bytes(colour) + bytes(mask)


def icon_file(drawings):
    """An .ico file holding the given drawings, one image each."""
    images = [image_bytes(d) for d in drawings]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for drawing, image in zip(drawings, images):
        size = len(rows_of(drawing))
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icons.py OUTPUT_DIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "sorvex.ico"), "wb") as f:
        f.write(icon_file([ICON_32, ICON_16]))
    with open(os.path.join(out, "sorvex_small.ico"), "wb") as f:
        f.write(icon_file([ICON_16]))


if __name__ == "__main__":
    main()
