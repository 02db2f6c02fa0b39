#!/usr/bin/env python3
"""Checks the layering of the sources by their #include lines.

  engines   (no widgets; only other engines): core/engine, core/table, core/files,
            edit/codec, edit/filters, edit/shapes, edit/undo, browse/thumbs,
            organizer/media (its player view, a widget, is a window file),
            print/engine, edit/camera
  core      the main window shell, the options store and window, services:
            engines and core only, never a tab area or another subsystem's window
  app       the composition root: may include everything
  areas and windows (browse, edit, organizer, slideshow, share, help):
            anything but app

Prints each breach and exits 1 when there is one.
usage: check-layers.py SRC_DIR
"""
import pathlib
import re
import sys

ENGINES = ('core/engine', 'core/table', 'core/files', 'edit/codec', 'edit/filters', 'edit/shapes', 'edit/undo', 'browse/thumbs',
           'organizer/media', 'print/engine', 'edit/camera', 'share/net')
WINDOW_FILES_IN_ENGINES = {'organizer/media/MediaPlayerView.h', 'organizer/media/MediaPlayerView.cpp'}
WIDGET_HEADERS = re.compile(r'^(QtWidgets/|QtOpenGLWidgets/|QtPrintSupport/|Q(Widget|MainWindow|Dialog|Label|'
                            r'PushButton|ToolButton|ListWidget|TreeWidget|TabWidget|Layout|BoxLayout|HBoxLayout|'
                            r'VBoxLayout|GridLayout|FormLayout|Application|LineEdit|ComboBox|Slider|ScrollArea|'
                            r'Menu|Action|StatusBar|ToolBar|OpenGLWidget|Style|MessageBox|FileDialog)\b)')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer(rel):
    if rel in WINDOW_FILES_IN_ENGINES:
        return 'window'
    if rel.startswith(ENGINES):
        return 'engine'
    if rel.startswith('app/'):
        return 'app'
    if rel.startswith('core/'):
        return 'core'
    return 'window'


def main(src):
    root = pathlib.Path(src)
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
            elif mine == 'core' and theirs not in ('engine', 'core'):
                breaches.append(f'{rel}: core includes the {theirs} header "{target}"')
            elif mine == 'window' and theirs == 'app':
                breaches.append(f'{rel}: a window includes the composition root "{target}"')
    for b in breaches:
        print(b)
    return 1 if breaches else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
