#!/usr/bin/env python3
"""Checks the layering of the sources by their #include lines.

  engines   (no widgets; only other engines): every folder holding a source
            of an orvane_add_engine() library in the CMakeLists.txt files, so
            a new engine is checked from its first line
  widgets   widget pieces several areas use: engines and widgets only
  core      the main window shell, the options store and window, services:
            engines, widgets and core only, never a tab area or another subsystem's window
  app       the composition root: may include everything
  areas and windows (browse, edit, organizer, slideshow, batch, cloud, mail,
  transfer, download, print, help):
            anything but app

Prints each breach and exits 1 when there is one.
usage: check-layers.py SRC_DIR
"""
import pathlib
import re
import sys

ENGINE_CALL = re.compile(r'orvane_add_engine\s*\(([^)]*)\)', re.S)
SOURCE_FILE = re.compile(r'[\w./-]+\.(?:cpp|h)\b')
WIDGET_HEADERS = re.compile(r'^(QtWidgets/|QtOpenGLWidgets/|QtPrintSupport/|Q(Widget|MainWindow|Dialog|Label|'
                            r'PushButton|ToolButton|ListWidget|TreeWidget|TabWidget|Layout|BoxLayout|HBoxLayout|'
                            r'VBoxLayout|GridLayout|FormLayout|Application|LineEdit|ComboBox|Slider|ScrollArea|'
                            r'Menu|Action|StatusBar|ToolBar|OpenGLWidget|Style|MessageBox|FileDialog)\b)')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def engine_folders(root):
    """The folders (relative to src, with a trailing slash) that hold the
    sources of an engine library."""
    folders = set()
    for cmake in root.rglob('CMakeLists.txt'):
        base = cmake.parent.relative_to(root)
        for call in ENGINE_CALL.findall(cmake.read_text(errors='replace')):
            sources = SOURCE_FILE.findall(call)
            if not sources:  # listed through a variable: the folder's own files
                folders.add(base.as_posix() + '/')
            for source in sources:
                folder = (base / source).parent.as_posix()
                if folder != '.':
                    folders.add(folder + '/')
    return tuple(sorted(folders))


ENGINES = ()


def layer(rel):
    if rel.startswith(ENGINES):
        return 'engine'
    if rel.startswith('app/'):
        return 'app'
    if rel.startswith('core/'):
        return 'core'
    if rel.startswith('widgets/'):
        return 'widgets'
    return 'window'


def main(src):
    global ENGINES
    root = pathlib.Path(src)
    ENGINES = engine_folders(root)
    if not ENGINES:
        print('no engine libraries found in the CMakeLists.txt files')
        return 1
    breaches = []
    for path in sorted(root.rglob('*')):
        if path.suffix not in ('.h', '.cpp'):
            continue
        rel = path.relative_to(root).as_posix()
        mine = layer(rel)
        for kind, target in INCLUDE.findall(path.read_text(errors='replace')):
            if kind == '<':
                if mine == 'engine' and WIDGET_HEADERS.match(target):
                    breaches.append(f'{rel}: engine includes the widget header <{target}>')
                continue
            if not (root / target).exists():
                continue  # a header beside the file or of a library
            theirs = layer(target)
            if mine == 'engine' and theirs != 'engine':
                breaches.append(f'{rel}: engine includes the {theirs} header "{target}"')
            elif mine == 'widgets' and theirs not in ('engine', 'widgets'):
                breaches.append(f'{rel}: a shared widget includes the {theirs} header "{target}"')
            elif mine == 'core' and theirs not in ('engine', 'core', 'widgets'):
                breaches.append(f'{rel}: core includes the {theirs} header "{target}"')
            elif mine == 'window' and theirs == 'app':
                breaches.append(f'{rel}: a window includes the composition root "{target}"')
    for b in breaches:
        print(b)
    return 1 if breaches else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
