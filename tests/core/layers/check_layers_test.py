#!/usr/bin/env python3
"""The layer check fails on each kind of breach: the sources are copied, one
breach is put into the copy, and check-layers.py must exit 1 naming it; the
untouched copy passes.

usage: check_layers_test.py SOURCE_DIR   (the project's root)
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

# (file under src, what is appended to it, a part of the message expected)
BREACHES = [
    ('print/TPrntPrmpt1.cpp', '#include "edit/EditArea.h"\n', 'print may not use edit'),
    ('core/Services.cpp', '#include "organizer/OrganizeArea.h"\n', 'core includes the organizer header'),
    ('help/TMessageWin1.cpp', '#include "slideshow/SlideShowArea.h"\n', 'help includes the slideshow header'),
    ('widgets/TrackBar.cpp', '#include "core/TOrvane1.h"\n', 'widgets includes the core header'),
    ('engines/table/ClientDataSet.cpp', '#include <QWidget>\n', 'engine includes the widget header'),
    ('engines/table/ClientDataSet.cpp', '#include "widgets/Controls.h"\n', 'engine includes the widgets header'),
    ('browse/ThumbsArea.cpp', '#include "app/TabAreas.h"\n', 'includes the composition root'),
    ('core/TabArea.cpp', 'static void f(TOrvane1 &w) { w.AttachFile(QString()); }\n', 'core calls AttachFile'),
    ('download/TGetUrl1.cpp', 'static void f(TOrvane1 &w) { w.AttachFile(QString()); }\n', 'download may not use mail'),
]


def run(checker, src):
    done = subprocess.run([sys.executable, str(checker), str(src)], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main(root):
    root = pathlib.Path(root)
    checker = root / 'scripts' / 'check-layers.py'
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        src = pathlib.Path(tmp) / 'src'
        shutil.copytree(root / 'src', src)
        code, out = run(checker, src)
        if code != 0:
            failures.append(f'the untouched sources fail:\n{out}')
        for rel, added, expected in BREACHES:
            path = src / rel
            if not path.exists():
                failures.append(f'{rel}: no such source to put the breach into')
                continue
            before = path.read_text()
            path.write_text(before + added)
            code, out = run(checker, src)
            path.write_text(before)
            if code != 1 or expected not in out:
                failures.append(f'{rel} + {added.strip()!r}: exit {code}, expected 1 and "{expected}":\n{out}')
        # A link line naming an area the table does not give.
        cmake = src / 'download' / 'CMakeLists.txt'
        before = cmake.read_text()
        cmake.write_text(before.replace('USES orvane_shell', 'USES orvane_shell orvane_batch_ui', 1))
        code, out = run(checker, src)
        cmake.write_text(before)
        if code != 1 or 'lists batch in USES' not in out:
            failures.append(f'a USES the table does not give: exit {code}:\n{out}')
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
