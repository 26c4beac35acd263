#!/usr/bin/env python3
"""Writes the demo's pictures, sound and video into media/, with the standard library only.

The files are committed; run this again only to change them.
"""

import math
import struct
import wave
import zlib
from pathlib import Path

MEDIA = Path(__file__).resolve().parent / "media"


def png(width, height, pixel, alpha=False):
    """A truecolour PNG; pixel(x, y) gives (r, g, b), or (r, g, b, a) with alpha."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    rows = b"".join(
        b"\0" + bytes(channel for x in range(width) for channel in pixel(x, y))
        for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def background(x, y):
    # A calm diagonal wash from deep blue to teal; stretched over the page.
    t = (x + y) / (160 + 120)
    return (int(20 + 30 * t), int(40 + 120 * t), int(110 + 60 * t))


def logo(x, y):
    # A gold disc with a dark ring; the background shows around it.
    d = math.hypot(x - 23.5, y - 23.5)
    if d < 16:
        return (240, 190, 40, 255)
    if d < 21:
        return (70, 50, 20, 255)
    return (0, 0, 0, 0)


def chime(path):
    rate, seconds = 8000, 0.3
    count = int(rate * seconds)
    samples = bytes(
        int(128 + 90 * math.sin(2 * math.pi * 880 * i / rate) * (1 - i / count))
        for i in range(count))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        out.writeframes(samples)


def avi(width, height, frames, fps):
    """An uncompressed 24-bit AVI; frames is a list of pixel functions."""

    def chunk(kind, data):
        return kind + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")

    def riff_list(kind, form, data):
        return kind + struct.pack("<I", len(data) + 4) + form + data

    stride = (width * 3 + 3) & ~3
    size = stride * height
    pictures = []
    for pixel in frames:
        rows = []
        for y in reversed(range(height)):  # bottom-up, blue-green-red
            row = b"".join(bytes(reversed(pixel(x, y))) for x in range(width))
            rows.append(row + b"\0" * (stride - len(row)))
        pictures.append(b"".join(rows))

    avih = struct.pack("<IIIIIIIIII4I", 1000000 // fps, size * fps, 0, 0x10, len(frames), 0, 1,
                       size, width, height, 0, 0, 0, 0)
    strh = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"DIB ", 0, 0, 0, 0, 1, fps, 0,
                       len(frames), size, 0xFFFFFFFF, 0, 0, 0, width, height)
    strf = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, size, 0, 0, 0, 0)
    header = riff_list(b"LIST", b"hdrl",
                       chunk(b"avih", avih) +
                       riff_list(b"LIST", b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))
    movi_chunks = [chunk(b"00db", picture) for picture in pictures]
    movi = riff_list(b"LIST", b"movi", b"".join(movi_chunks))
    index, offset = b"", 4
    for picture, piece in zip(pictures, movi_chunks):
        index += struct.pack("<4sIII", b"00db", 0x10, offset, len(picture))
        offset += len(piece)
    body = header + movi + chunk(b"idx1", index)
    return b"RIFF" + struct.pack("<I", len(body) + 4) + b"AVI " + body


def clip_frame(n):
    # A white bar sweeping across a dark red field.
    return lambda x, y: (255, 255, 255) if x // 4 == n else (120, 20, 30)


def main():
    MEDIA.mkdir(exist_ok=True)
    (MEDIA / "background.png").write_bytes(png(160, 120, background))
    (MEDIA / "logo.png").write_bytes(png(48, 48, logo, alpha=True))
    chime(MEDIA / "chime.wav")
    (MEDIA / "clip.avi").write_bytes(avi(24, 16, [clip_frame(n) for n in range(6)], 3))


if __name__ == "__main__":
    main()
