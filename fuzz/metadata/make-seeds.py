#!/usr/bin/python3
# Small pictures with metadata for the metadata fuzzer: EXIF (orientation,
# date, camera, GPS), XMP and a colour profile, in JPEG, PNG, WebP and TIFF.
#   make-seeds.py FOLDER
import io, struct, sys
from PIL import Image, ImageCms

out = sys.argv[1]
icc = ImageCms.ImageCmsProfile(ImageCms.createProfile('sRGB')).tobytes()
xmp = (b'<?xpacket begin="\xef\xbb\xbf" id="W5M0MpCehiHzreSzNTczkc9d"?>'
       b'<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
       b'<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/" '
       b'xmlns:tiff="http://ns.adobe.com/tiff/1.0/"><tiff:Orientation>6</tiff:Orientation>'
       b'<dc:description><rdf:Alt><rdf:li xml:lang="x-default">Seine</rdf:li></rdf:Alt></dc:description>'
       b'<dc:subject><rdf:Bag><rdf:li>river</rdf:li></rdf:Bag></dc:subject>'
       b'</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>')

def exif():
    e = Image.Exif()
    e[0x0112] = 6             # Orientation
    e[0x010F] = 'Canon'       # Make
    e[0x0110] = 'Canon EOS 5D'
    e[0x0132] = '2026:07:14 10:30:00'
    gps = e.get_ifd(0x8825)
    gps[1] = 'N'; gps[2] = (48.0, 51.0, 24.0); gps[3] = 'E'; gps[4] = (2.0, 21.0, 5.0)
    ex = e.get_ifd(0x8769)
    ex[0x829A] = 1 / 250      # ExposureTime
    ex[0x829D] = 2.8          # FNumber
    ex[0x8827] = 200          # ISO
    return e.tobytes()

picture = Image.linear_gradient('L').resize((32, 24)).convert('RGB')
n = 0
block = exif()
for fmt, kw in (('JPEG', dict(quality=50, exif=block, icc_profile=icc)),
                ('PNG', dict(exif=block, icc_profile=icc)),
                ('WEBP', dict(quality=50, exif=block, icc_profile=icc)),
                ('TIFF', dict(exif=block, icc_profile=icc))):
    f = io.BytesIO()
    picture.save(f, fmt, **kw)
    open(f'{out}/seed{n:02d}.{fmt.lower()}', 'wb').write(f.getvalue()); n += 1
# A JPEG with an XMP packet in APP1 after the EXIF block.
f = io.BytesIO(); picture.save(f, 'JPEG', quality=50, exif=block)
jpeg = f.getvalue()
app1 = b'\xff\xe1' + struct.pack('>H', 2 + 29 + len(xmp)) + b'http://ns.adobe.com/xap/1.0/\0' + xmp
open(f'{out}/seed{n:02d}-xmp.jpg', 'wb').write(jpeg[:2] + app1 + jpeg[2:])
