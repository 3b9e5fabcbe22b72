#!/usr/bin/env python3
"""Writes what an Xvfb screen shows now as a PNG: xvfb_shot.py FBDIR OUT.png

Xvfb started with `-fbdir FBDIR` keeps its screen in FBDIR/Xvfb_screen0 (an XWD image of
32-bit pixels); this reads it, so a recording can be watched while it is made without any
other X tool. Standard library only."""
import struct
import sys
import zlib


def main(fbdir, out):
    data = open(fbdir + "/Xvfb_screen0", "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, colours = header[11], header[12], header[19]
    if bits_per_pixel != 32:
        sys.exit("xvfb_shot: %d bits a pixel; start Xvfb with a 24-bit screen" % bits_per_pixel)
    first = header_size + colours * 12
    rows = []
    for y in range(height):
        row = data[first + y * bytes_per_line:first + y * bytes_per_line + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]  # BGRX
        rows.append(b"\x00" + bytes(rgb))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))
    open(out, "wb").write(png)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
