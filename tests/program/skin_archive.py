"""Skins written by the tests themselves: a ZIP archive of a description and BMP pictures, made
on the spot so that no picture is kept in git."""
import os
import struct
import zipfile

# The pictures a description names when it leaves them out; the field's mask stays "None".
PICTURE_NAMES = ("Buttons.bmp", "BFrame.bmp", "message.bmp", "data.bmp", "frame.bmp",
                 "main.bmp", "OMain.bmp", "OFrame.bmp")


def one_bit_bmp(width, height, lit):
    """A 1-bit BMP picture: white where lit(x, y) is true, black elsewhere."""
    stride = (width + 31) // 32 * 4
    rows = []
    for y in reversed(range(height)):  # stored bottom-up
        row = bytearray(stride)
        for x in range(width):
            if lit(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    palette = b"\x00\x00\x00\x00\xff\xff\xff\x00"
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(pixels), 2835, 2835, 2, 0)
    return header + info + palette + pixels


def checkerboard(side):
    """Every other pixel lit, no two rows alike: the most rectangles a mask can give."""
    return one_bit_bmp(side, side, lambda x, y: (x + y) % 2 == 1)


def write_skin(folder, name, frame_side, frame_bmp):
    """Skins/NAME.skn below the folder: a white main window frame_side pixels square shaped by
    frame_bmp, every other picture 32 by 32 white."""
    white = one_bit_bmp(32, 32, lambda x, y: True)
    main = one_bit_bmp(frame_side, frame_side, lambda x, y: True)
    description = (f"[XOSkin]\r\nWidth={frame_side}\r\nHeight={frame_side}\r\n"
                   "[MiniMap]\r\nWidth=32\r\nHeight=32\r\nSize=2\r\n").encode("ascii")
    os.makedirs(os.path.join(folder, "Skins"), exist_ok=True)
    path = os.path.join(folder, "Skins", f"{name}.skn")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("skin.ini", description)
        for picture in PICTURE_NAMES:
            archive.writestr(picture, {"frame.bmp": frame_bmp, "main.bmp": main}.get(picture, white))
    return path
