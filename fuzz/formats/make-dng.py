#!/usr/bin/python3
# Writes a small DNG (little-endian TIFF, 16-bit RGGB mosaic, uncompressed)
# with an optional 8-bit RGB preview in IFD 0, as seed for the RAW fuzzer.
#   make-dng.py OUT [--preview] [--orientation N]
import struct, sys

def quadrant(x, y, w, h):
    top, left = y < h // 2, x < w // 2
    return (255, 0, 0) if top and left else (0, 255, 0) if top else (0, 0, 255) if left else (255, 255, 0)

def entry(tag, typ, values):
    fmt = {1: 'B', 2: 's', 3: 'H', 4: 'I', 5: 'II', 10: 'ii'}[typ]
    if typ == 2:
        data = values + b'\0'
        return (tag, typ, len(data), data)
    data = b''.join(struct.pack('<' + fmt, *(v if isinstance(v, tuple) else (v,))) for v in values)
    return (tag, typ, len(values), data)

def ifd(entries, at, nxt=0):
    entries = sorted(entries)
    size = 2 + 12 * len(entries) + 4
    table, extra = struct.pack('<H', len(entries)), b''
    for tag, typ, count, data in entries:
        table += struct.pack('<HHI', tag, typ, count)
        if len(data) <= 4:
            table += data.ljust(4, b'\0')
        else:
            table += struct.pack('<I', at + size + len(extra))
            extra += data + (b'\0' if len(data) % 2 else b'')
    return table + struct.pack('<I', nxt) + extra

def main():
    out = sys.argv[1]
    preview = '--preview' in sys.argv
    orientation = int(sys.argv[sys.argv.index('--orientation') + 1]) if '--orientation' in sys.argv else 1
    w, h = 32, 24
    mosaic = b''
    for y in range(h):
        for x in range(w):
            c = quadrant(x, y, w, h)
            ch = (y % 2) * 2 + (x % 2)
            v = c[0] if ch == 0 else c[2] if ch == 3 else c[1]
            mosaic += struct.pack('<H', 16 + v * 15)
    rows = b''.join(bytes(quadrant(x, y, 16, 12)) for y in range(12) for x in range(16)) if preview else b''
    matrix = [(int(v * 10000), 10000) for v in (3.2406, -1.5372, -0.4986, -0.9689, 1.8758, 0.0415, 0.0557, -0.2040, 1.0570)]
    colour = [entry(50706, 1, [1, 4, 0, 0]), entry(50708, 2, b'Orvane Fuzz'), entry(50721, 10, matrix),
              entry(50728, 5, [(1, 1)] * 3), entry(50778, 3, [21]), entry(271, 2, b'Orvane'), entry(272, 2, b'Fuzz'),
              entry(274, 3, [orientation])]
    mosaic_at, preview_at = 8, 8 + len(mosaic)
    first = preview_at + len(rows)
    def mosaic_tags():
        return [entry(254, 4, [0]), entry(256, 4, [w]), entry(257, 4, [h]), entry(258, 3, [16]), entry(259, 3, [1]),
                entry(262, 3, [32803]), entry(273, 4, [mosaic_at]), entry(277, 3, [1]), entry(278, 4, [h]),
                entry(279, 4, [len(mosaic)]), entry(284, 3, [1]), entry(33421, 3, [2, 2]), entry(33422, 1, [0, 1, 1, 2]),
                entry(50714, 3, [16]), entry(50717, 3, [16 + 255 * 15])]
    data = b'II*\0' + struct.pack('<I', first) + mosaic + rows
    if not preview:
        data += ifd(mosaic_tags() + colour, first)
    else:
        tags = lambda sub: [entry(254, 4, [1]), entry(256, 4, [16]), entry(257, 4, [12]), entry(258, 3, [8, 8, 8]),
                            entry(259, 3, [1]), entry(262, 3, [2]), entry(273, 4, [preview_at]), entry(277, 3, [3]),
                            entry(278, 4, [12]), entry(279, 4, [len(rows)]), entry(284, 3, [1]),
                            entry(330, 4, [sub])] + colour
        sub = first + len(ifd(tags(0), first))
        data += ifd(tags(sub), first) + ifd(mosaic_tags(), sub)
    open(out, 'wb').write(data)

main()
