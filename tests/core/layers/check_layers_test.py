#!/usr/bin/env python3
"""The layer check fails on each kind of breach and passes without one.

Two sets of cases. On a copy of the project's sources (and the CMakeLists.txt
files of its tests) one breach at a time is put into a real file: the check
must exit 1 naming it, and the untouched copy must pass. On a small tree made
for each case (an engine, the lower layers, two areas, the composition root
and their tests) the spellings of an include, a new folder and a folder
without tests are tried the same way, beside cases that must still pass.

usage: check_layers_test.py SOURCE_DIR   (the project's root)
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

# On the copy of the sources: (file under src, what is appended to it, a part
# of the message expected).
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
    ('print/TPrntPrmpt1.cpp', '#include <edit/EditArea.h>\n', 'print may not use edit'),
    ('print/TPrntPrmpt1.cpp', '#include "../edit/EditArea.h"\n', 'print may not use edit'),
    # The global window pointers the shell declares, used outside the shell
    # and the composition root; a window's own global pointer declared again.
    ('edit/EditArea.cpp', 'static bool f() { return Orvane1->isVisible(); }\n',
     'edit/EditArea.cpp: uses the global window pointer Orvane1'),
    ('transfer/PeerTransfers.cpp', 'static QWidget *f() { return SetOptn1; }\n',
     'transfer/PeerTransfers.cpp: uses the global window pointer SetOptn1'),
    ('help/THelpWin1.cpp', 'static void f() { Orvane1->ShowMessageWin(); }\n',
     'help/THelpWin1.cpp: uses the global window pointer Orvane1'),
    ('widgets/TrackBar.cpp', 'static void *f() { return (void *)Orvane1; }\n', 'uses the global window pointer Orvane1'),
    ('organizer/TGroup1.h', 'extern TGroup1 *Group1;\n', 'declares the global window pointer Group1'),
]

# The small tree: path (from the project's root) -> text.
FIXTURE = {
    'src/CMakeLists.txt': 'add_subdirectory(engines)\n',
    'src/engines/CMakeLists.txt': 'add_subdirectory(pics)\n',
    'src/engines/pics/CMakeLists.txt': 'orvane_add_engine(orvane_pics SOURCES Pics.cpp LIBS Qt6::Gui)\n',
    'src/engines/pics/Pics.h': '#pragma once\n#include <QImage>\n',
    'src/engines/pics/Pics.cpp': '#include "Pics.h"\n',
    'src/widgets/CMakeLists.txt': 'orvane_add_area(orvane_widgets SOURCES Slider.cpp LIBS orvane_pics)\n',
    'src/widgets/Slider.h': '#pragma once\n#include <QWidget>\n#include "engines/pics/Pics.h"\n',
    'src/widgets/Slider.cpp': '#include "Slider.h"\n',
    'src/core/CMakeLists.txt': 'orvane_add_area(orvane_shell SOURCES TOrvane1.cpp USES orvane_widgets)\n',
    'src/core/TOrvane1.h': '#pragma once\n#include <QMainWindow>\n#include "widgets/Slider.h"\n'
                           'class TOrvane1;\nextern TOrvane1 *Orvane1;\n',
    'src/core/TOrvane1.cpp': '#include "TOrvane1.h"\n',
    'src/help/CMakeLists.txt': 'orvane_add_area(orvane_help SOURCES HelpWin.cpp USES orvane_shell)\n',
    'src/help/HelpWin.cpp': '#include "core/TOrvane1.h"\n',
    # edit may use print (ALLOWED gives it), so its link line names print.
    'src/edit/CMakeLists.txt': 'orvane_add_area(orvane_edit SOURCES EditArea.cpp USES orvane_shell orvane_print_ui)\n',
    'src/edit/EditArea.h': '#pragma once\n#include "core/TOrvane1.h"\n',
    'src/edit/EditArea.cpp': '#include "EditArea.h"\n#include "print/PrintWin.h"\n',
    'src/print/CMakeLists.txt': 'orvane_add_area(orvane_print_ui SOURCES PrintWin.cpp USES orvane_shell orvane_help)\n',
    'src/print/PrintWin.h': '#pragma once\n#include <QDialog>\n',
    'src/print/PrintWin.cpp': '#include "PrintWin.h"\n#include "help/HelpWin.h"\n',
    'src/help/HelpWin.h': '#pragma once\n',
    'src/app/CMakeLists.txt': 'orvane_add_area(orvane_app SOURCES TabAreas.cpp USES orvane_edit orvane_print_ui)\n',
    'src/app/TabAreas.h': '#pragma once\n',
    'src/app/TabAreas.cpp': '#include "edit/EditArea.h"\n#include "print/PrintWin.h"\n',
    'tests/CMakeLists.txt': 'foreach(sub engines edit print)\n  add_subdirectory(${sub})\nendforeach()\n',
    'tests/engines/CMakeLists.txt': 'add_subdirectory(pics)\n',
    'tests/engines/pics/CMakeLists.txt': 'orvane_add_test(pics_tests SOURCES PicsTest.cpp LIBS orvane_pics)\n',
    'tests/edit/CMakeLists.txt': 'orvane_add_test(edit_tests SOURCES EditTest.cpp LIBS orvane_edit)\n',
    'tests/print/CMakeLists.txt': 'orvane_add_test(print_tests SOURCES PrintTest.cpp LIBS orvane_print_ui)\n',
}

# A new area folder with its library and tests, as one would add it.
NEW_AREA = {
    'src/albums/CMakeLists.txt': 'orvane_add_area(orvane_albums SOURCES Albums.cpp USES orvane_shell)\n',
    'src/albums/Albums.cpp': '#include "core/TOrvane1.h"\n',
    'tests/albums/CMakeLists.txt': 'orvane_add_test(albums_tests SOURCES AlbumsTest.cpp LIBS orvane_albums)\n',
    'tests/CMakeLists.txt': 'foreach(sub engines edit print albums)\n  add_subdirectory(${sub})\nendforeach()\n',
}


def append(path, text):
    return lambda tree: (tree / path).write_text((tree / path).read_text() + text)


def write(files):
    def apply(tree):
        for path, text in files.items():
            (tree / path).parent.mkdir(parents=True, exist_ok=True)
            (tree / path).write_text(text)
    return apply


def remove(path):
    return lambda tree: shutil.rmtree(tree / path) if (tree / path).is_dir() else (tree / path).unlink()


def both(*changes):
    def apply(tree):
        for change in changes:
            change(tree)
    return apply


def edit_include(line):
    return append('src/print/PrintWin.cpp', line + '\n')


# (what the case is, the change to the small tree, a part of the message
# expected, or None where the check must pass)
CASES = [
    ('the tree as made', lambda tree: None, None),
    # Every spelling of an include of another area's header.
    ('quotes, from src/', edit_include('#include "edit/EditArea.h"'), 'print may not use edit'),
    ('angle brackets, from src/', edit_include('#include <edit/EditArea.h>'), 'print may not use edit'),
    ('quotes, relative to the file', edit_include('#include "../edit/EditArea.h"'), 'print may not use edit'),
    ('angle brackets, through the own folder', edit_include('#include <print/../edit/EditArea.h>'),
     'print may not use edit'),
    ('quotes, from the project\'s root', edit_include('#include "src/edit/EditArea.h"'), 'print may not use edit'),
    ('angle brackets, from the project\'s root', edit_include('#include <src/edit/EditArea.h>'),
     'print may not use edit'),
    ('spaces inside the brackets', edit_include('#  include < edit/EditArea.h >'), 'print may not use edit'),
    ('a lower layer, angle brackets', append('src/core/TOrvane1.cpp', '#include <edit/EditArea.h>\n'),
     'core includes the edit header'),
    ('a lower layer, relative', append('src/widgets/Slider.cpp', '#include "../core/TOrvane1.h"\n'),
     'widgets includes the core header'),
    ('an engine, relative', append('src/engines/pics/Pics.cpp', '#include "../../widgets/Slider.h"\n'),
     'engine includes the widgets header'),
    ('an engine, a widgets module', append('src/engines/pics/Pics.cpp', '#include <QtWidgets>\n'),
     'engine includes the widget header'),
    ('an engine, a widget header in quotes', append('src/engines/pics/Pics.cpp', '#include "QtWidgets/QLabel"\n'),
     'engine includes the widget header'),
    ('an area, the composition root relative', edit_include('#include "../app/TabAreas.h"'),
     'an area includes the composition root'),
    # Names that only look like another folder's header.
    ('a header beside the file of the same name as another area\'s',
     both(write({'src/print/EditArea.h': '#pragma once\n'}), edit_include('#include "EditArea.h"')), None),
    ('a library\'s header named like a folder', edit_include('#include <edit/NoSuchHeader.h>'), None),
    ('an include leaving src/', edit_include('#include "../../tests/edit/EditTest.h"'), None),
    # A folder added later is an area from its first file.
    ('a new area, as one adds it', write(NEW_AREA), None),
    ('a new area using another', both(write(NEW_AREA), append('src/albums/Albums.cpp', '#include <edit/EditArea.h>\n')),
     'albums may not use edit'),
    ('a new area used by another', both(write(NEW_AREA), edit_include('#include "albums/Albums.h"'),
                                        write({'src/albums/Albums.h': '#pragma once\n'})),
     'print may not use albums'),
    ('a new area without a library', write({'src/albums/Albums.cpp': '#include "core/TOrvane1.h"\n'}),
     'albums/CMakeLists.txt: no orvane_add_area() library'),
    ('a lower layer linking a new area', both(write(NEW_AREA), write({
        'src/core/CMakeLists.txt': 'orvane_add_area(orvane_shell SOURCES TOrvane1.cpp USES orvane_widgets orvane_albums)\n'})),
     'core/CMakeLists.txt: orvane_shell may not link orvane_albums'),
    # The main window's global pointer: the shell and app/ only.
    ('an area using the global window pointer', append('src/edit/EditArea.cpp', 'void f() { Orvane1->show(); }\n'),
     'edit/EditArea.cpp: uses the global window pointer Orvane1'),
    ('an area declaring a global window pointer', append('src/edit/EditArea.h', 'extern TEditWin1 *EditWin1;\n'),
     'edit/EditArea.h: declares the global window pointer EditWin1'),
    ('a new area using it', both(write(NEW_AREA), append('src/albums/Albums.cpp', 'void f() { Orvane1->show(); }\n')),
     'albums/Albums.cpp: uses the global window pointer Orvane1'),
    ('the composition root using it', append('src/app/TabAreas.cpp', 'void f() { Orvane1->show(); }\n'), None),
    ('the shell using it', append('src/core/TOrvane1.cpp', 'TOrvane1 *Orvane1 = nullptr;\n'), None),
    ('its name in a comment, a string or as a member',
     append('src/edit/EditArea.cpp', '// Orvane1 was the main window\nconst char *name = "Orvane1";\n'
                                     'void f(Pointers &p) { p.Orvane1 = nullptr; p->Orvane1 = nullptr; }\n'), None),
    # Tests for every engine and area.
    ('an area without tests', remove('tests/print'), 'print: no tests'),
    ('an area whose tests the build does not add',
     write({'tests/CMakeLists.txt': 'foreach(sub engines edit)\n  add_subdirectory(${sub})\nendforeach()\n'}),
     'print: no tests (tests/print is not added by tests/CMakeLists.txt)'),
    ('an area\'s tests named only in a comment',
     write({'tests/CMakeLists.txt': '# print\nforeach(sub engines edit)\n  add_subdirectory(${sub})\nendforeach()\n'}),
     'print: no tests'),
    ('an engine without tests', remove('tests/engines/pics'), 'engines/pics: no tests'),
    ('an engine whose tests the build does not add', write({'tests/engines/CMakeLists.txt': '\n'}),
     'engines/pics: no tests (tests/engines/pics is not added by tests/engines/CMakeLists.txt)'),
    ('a new engine without tests', write({
        'src/engines/tags/CMakeLists.txt': 'orvane_add_engine(orvane_tags SOURCES Tags.cpp)\n',
        'src/engines/tags/Tags.cpp': '\n'}), 'engines/tags: no tests'),
    ('a new area without tests', both(write(NEW_AREA), remove('tests/albums')), 'albums: no tests'),
    ('the link line missing a use ALLOWED gives',
     write({'src/edit/CMakeLists.txt': 'orvane_add_area(orvane_edit SOURCES EditArea.cpp USES orvane_shell)\n'}),
     'orvane_edit uses print (ALLOWED) but does not list it in USES'),
]
# What the routine cases above need in the copy: the routine, defined where
# an area would put it.
ROUTINE_DEFINED = ('mail/MailCompose.cpp', 'void TOrvane1::AttachFile(const QString &) {}\n')


def run(checker, src):
    done = subprocess.run([sys.executable, str(checker), str(src)], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def check(checker, src, expected):
    """A failure message, or None when the check answered as expected."""
    code, out = run(checker, src)
    if expected is None:
        return None if code == 0 else f'exit {code}, expected 0:\n{out}'
    if code != 1 or expected not in out:
        return f'exit {code}, expected 1 and "{expected}":\n{out}'
    return None


def copy_sources(root, tmp):
    """src/ and the CMakeLists.txt files of tests/ (what the check reads)."""
    shutil.copytree(root / 'src', tmp / 'src')

    def not_cmake(folder, names):
        return [n for n in names if not os.path.isdir(os.path.join(folder, n)) and n != 'CMakeLists.txt']
    shutil.copytree(root / 'tests', tmp / 'tests', ignore=not_cmake)
    return tmp / 'src'


def real_tree_cases(root, checker, tmp):
    failures = []
    src = copy_sources(root, tmp)
    problem = check(checker, src, None)
    if problem:
        failures.append(f'the untouched sources: {problem}')
    routine_file = src / ROUTINE_DEFINED[0]
    routine_before = routine_file.read_text()
    for rel, added, expected in BREACHES:
        path = src / rel
        if not path.exists():
            failures.append(f'{rel}: no such source to put the breach into')
            continue
        if 'AttachFile' in added:
            routine_file.write_text(routine_before + ROUTINE_DEFINED[1])
        before = path.read_text()
        path.write_text(before + added)
        problem = check(checker, src, expected)
        path.write_text(before)
        routine_file.write_text(routine_before)
        if problem:
            failures.append(f'{rel} + {added.strip()!r}: {problem}')
    # A loop between areas, even one the table would list both ways.
    checker_copy = tmp / 'check-layers-loop.py'
    checker_copy.write_text(checker.read_text().replace("ALLOWED = {", "ALLOWED = {\n    ('print', 'browse'): 'a loop',", 1))
    problem = check(checker_copy, src, 'loop')
    if problem:
        failures.append(f'a loop in ALLOWED: {problem}')
    # A link line naming an area the table does not give.
    cmake = src / 'download' / 'CMakeLists.txt'
    before = cmake.read_text()
    cmake.write_text(before.replace('USES orvane_shell', 'USES orvane_shell orvane_batch_ui', 1))
    problem = check(checker, src, 'lists batch in USES')
    cmake.write_text(before)
    if problem:
        failures.append(f'a USES the table does not give: {problem}')
    # An engine tested elsewhere whose tests stop linking it.
    cmake = tmp / 'tests' / 'engines' / 'core' / 'CMakeLists.txt'
    before = cmake.read_text()
    cmake.write_text(before.replace('orvane_files', 'orvane_table'))
    problem = check(checker, src, 'engines/files: no tests')
    cmake.write_text(before)
    if problem:
        failures.append(f'the files engine\'s tests gone: {problem}')
    return failures


def small_tree_cases(checker, tmp):
    failures = []
    for number, (what, change, expected) in enumerate(CASES):
        tree = tmp / f'case{number}'
        write(FIXTURE)(tree)
        change(tree)
        problem = check(checker, tree / 'src', expected)
        if problem:
            failures.append(f'{what}: {problem}')
    return failures


def main(root):
    root = pathlib.Path(root)
    checker = root / 'scripts' / 'check-layers.py'
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        (tmp / 'real').mkdir()
        failures = real_tree_cases(root, checker, tmp / 'real') + small_tree_cases(checker, tmp)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
