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
    # A main window routine defined in an area (mail/) and called from below
    # or from an area the table does not give: the use is seen through it.
    ('core/TabArea.cpp', 'static void f(TOrvane1 &w) { w.AttachFile(QString()); }\n', 'core calls AttachFile'),
    ('download/TGetUrl1.cpp', 'static void f(TOrvane1 &w) { w.AttachFile(QString()); }\n', 'download may not use mail'),
]
# What the routine cases above need in the copy: the routine, defined where
# an area would put it.
ROUTINE_DEFINED = ('mail/MailCompose.cpp', 'void TOrvane1::AttachFile(const QString &) {}\n')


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
            routine_file = src / ROUTINE_DEFINED[0]
            routine_before = routine_file.read_text()
            if 'AttachFile' in added:
                routine_file.write_text(routine_before + ROUTINE_DEFINED[1])
            path = src / rel
            if not path.exists():
                failures.append(f'{rel}: no such source to put the breach into')
                continue
            before = path.read_text()
            path.write_text(before + added)
            code, out = run(checker, src)
            path.write_text(before)
            routine_file.write_text(routine_before)
            if code != 1 or expected not in out:
                failures.append(f'{rel} + {added.strip()!r}: exit {code}, expected 1 and "{expected}":\n{out}')
        # A loop between areas, even one the table would list both ways.
        checker_copy = pathlib.Path(tmp) / 'check-layers.py'
        text = checker.read_text()
        checker_copy.write_text(text.replace("ALLOWED = {", "ALLOWED = {\n    ('print', 'browse'): 'a loop',", 1))
        code, out = run(checker_copy, src)
        if code != 1 or 'loop' not in out:
            failures.append(f'a loop in ALLOWED: exit {code}:\n{out}')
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
