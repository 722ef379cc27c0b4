#!/bin/sh
# Smoke test of the window build: runs the game under a virtual X display for 30 frames, writes a screenshot and
# checks that the picture is not blank; then renders a few gallery pictures in every language and fails on a
# label that overflows its rectangle or shows no text. Usage: screenshot-test.sh path/to/gearbrawl
set -eu

binary=${1:?usage: screenshot-test.sh path/to/gearbrawl}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} xvfb-run -a "$binary" --frames 30 --screenshot "$work/out.png" \
    --data "$work/data"

python3 - "$work/out.png" <<'PY'
import struct, sys, zlib

MIN_COLOURS = 50
data = open(sys.argv[1], "rb").read()
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("not a PNG file")
pos, idat, header = 8, b"", None
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        header = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
width, height, depth, colour_type = header[:4]
if depth != 8 or colour_type not in (2, 6):
    sys.exit("unexpected PNG format: depth %d, colour type %d" % (depth, colour_type))
bpp = 4 if colour_type == 6 else 3
raw, stride = zlib.decompress(idat), width * bpp
previous, colours = bytearray(stride), set()
for y in range(height):
    row = raw[y * (stride + 1):(y + 1) * (stride + 1)]
    kind, line = row[0], bytearray(row[1:])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = previous[i]
        c = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            line[i] = (line[i] + a) & 255
        elif kind == 2:
            line[i] = (line[i] + b) & 255
        elif kind == 3:
            line[i] = (line[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    colours.update(bytes(line[i:i + 3]) for i in range(0, stride, bpp))
    previous = line
print("screenshot %dx%d with %d distinct colours" % (width, height, len(colours)))
if len(colours) <= MIN_COLOURS:
    sys.exit("the screenshot looks blank (%d colours, need more than %d)" % (len(colours), MIN_COLOURS))
PY

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} xvfb-run -a "$binary" --gallery "$work/gallery" \
    --only merge-scene,merge-shop,road-settings,battle-result
