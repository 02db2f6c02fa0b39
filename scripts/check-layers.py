#!/usr/bin/env python3
"""Checks the layering of the sources by their #include lines and the main
window's routines they call, that the area libraries' link lines say the
same, and that every engine and area has tests.

  engines   src/engines/<name>: no widgets, only other engines. Every folder
            holding a source of an orvane_add_engine() library is one, so a
            new engine is checked from its first line.
  widgets   widget pieces several areas use: engines and widgets only
  core      the shell (main window, tab area base, options store and window,
            services): engines, widgets and core only
  help      the message, help and getting-started windows, which every window
            may open: engines, widgets, core and help
  areas     every other folder under src/ (browse, edit, organizer, slideshow,
            print, batch, cloud, mail, transfer, download, duplicates, and any folder
            added later): the layers above, their own folder, and another
            area only where ALLOWED lists it
  app       the composition root: may include everything; nothing includes it

An include names a header of the project however it is spelled: in quotes or
angle brackets, relative to the including file ("../edit/EditArea.h"), to
src/ (<edit/EditArea.h>) or to the project's root ("src/edit/EditArea.h").

An area uses another when it includes a header of that folder, or when it
calls one of the main window's routines (TOrvane1::Name) that the other folder
defines. Each area is a library made by orvane_add_area() in its folder's
CMakeLists.txt; its USES list must name exactly the areas ALLOWED gives it.

Each engine src/engines/<name> has its tests in tests/engines/<name> and each
area src/<area> in tests/<area> (TESTED_ELSEWHERE names the exceptions), a
folder with a CMakeLists.txt that the folder above it adds to the build.

The global window pointers (extern T *Name; in src/core, Orvane1 among them)
are for the shell and the composition root only: a file anywhere else under
src/ that names one, or that declares a global window pointer of its own
(extern TName *Name;), is a breach. Such a file gets the window passed in: a
constructor argument, a reference set in app/, or a door in models/.

Prints each breach and exits 1 when there is one. The build runs it (the
check_layers target of src/CMakeLists.txt), and so does ctest.
usage: check-layers.py SRC_DIR [TESTS_DIR]   (TESTS_DIR: SRC_DIR/../tests)
"""
import os
import pathlib
import re
import sys

# The uses of one area by another: (user, used) -> what for. This is the one
# list of them; the link lines (USES in the areas' CMakeLists.txt) must match.
# Pairs that appear both ways are cycles the link resolves by repeating the
# libraries; they are written down here so that none is added unnoticed.
ALLOWED = {
    # The print window is a leaf: the tabs that print open it.
    ('browse', 'print'): 'print the shown picture or the thumbnails',
    ('edit', 'print'): 'print the working picture',
    ('organizer', 'print'): 'print an album or the shown picture',
    ('slideshow', 'print'): 'print a slide show list',
    ('batch', 'print'): 'print a result',
    ('mail', 'print'): 'print a mail',
    # Shared window pieces of the Organize tab.
    ('slideshow', 'organizer'): 'the album chooser ("Use Album...") and the tree model of the show tree',
    ('batch', 'organizer'): 'the album chooser ("Use Album...")',
    # The turning 3D view of the slide shows shows a downloaded 3D object.
    ('download', 'slideshow'): 'show a downloaded 3D object in the turning view',
}

# Engines tested in another engine's or an area's test folder: the engine's
# folder -> (the test folder, under tests/, the library its CMakeLists.txt links).
TESTED_ELSEWHERE = {
    'engines/files': ('engines/core', 'orvane_files'),
    'engines/print': ('print', 'orvane_print'),
}

# What each lower layer may include besides engines (an area may include all of them).
LOWER = {'widgets': ('widgets',), 'core': ('widgets', 'core'), 'help': ('widgets', 'core', 'help'),
         'models': ('models',)}
# The folders under src/ that are no area: every other one is.
NOT_AREAS = ('engines', 'app') + tuple(LOWER)

ENGINE_CALL = re.compile(r'orvane_add_engine\s*\(([^)]*)\)', re.S)
AREA_CALL = re.compile(r'orvane_add_area\s*\(\s*([\w-]+)([^)]*)\)', re.S)
SOURCE_FILE = re.compile(r'[\w./-]+\.(?:cpp|h)\b')
WIDGET_HEADERS = re.compile(r'^(QtWidgets\b|QtOpenGLWidgets\b|QtPrintSupport\b|Q(Widget|MainWindow|Dialog|Label|'
                            r'PushButton|ToolButton|ListWidget|TreeWidget|TabWidget|Layout|BoxLayout|HBoxLayout|'
                            r'VBoxLayout|GridLayout|FormLayout|Application|LineEdit|ComboBox|Slider|ScrollArea|'
                            r'Menu|Action|StatusBar|ToolBar|OpenGLWidget|Style|MessageBox|FileDialog)\b)')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])\s*([^>"]+?)\s*[>"]', re.M)
ROUTINE_DEFINITION = re.compile(r'^[\w:<> ]*?\bTOrvane1::(\w+)\s*\(', re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
# Comments and string or character literals, which may name anything.
COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
# A global pointer to a window: extern TOrvane1 *Orvane1;
GLOBAL_WINDOW = re.compile(r'^\s*extern\s+(T[A-Z]\w*)\s*\*\s*(\w+)\s*;', re.M)
# Where the global window pointers may be declared and used.
GLOBALS_ALLOWED = ('core', 'app')
KEYWORDS = ('USES', 'LIBS', 'SOURCES')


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


def area_libraries(root):
    """{folder: (library, [libraries it USES])} from the orvane_add_area calls."""
    libraries = {}
    for cmake in sorted(root.glob('*/CMakeLists.txt')):
        text = re.sub(r'#[^\n]*', '', cmake.read_text(errors='replace'))
        for name, args in AREA_CALL.findall(text):
            words = args.split()
            uses, current = [], None
            for w in words:
                if w in KEYWORDS:
                    current = w
                elif current == 'USES':
                    uses.append(w)
            libraries[cmake.parent.name] = (name, uses)
    return libraries


class Layers:
    def __init__(self, root):
        self.root = root
        self.engines = engine_folders(root)
        self.areas = tuple(sorted(d.name for d in root.iterdir()
                                  if d.is_dir() and d.name not in NOT_AREAS and self.of(d.name + '/') != 'engine'))

    def of(self, rel):
        if rel.startswith(self.engines) or rel.startswith('engines/'):
            return 'engine'
        return rel.split('/', 1)[0] if '/' in rel else 'src'

    def header(self, including, kind, target):
        """The project's header (relative to src/) that an #include of target
        in the file including names, or None when it names none: in quotes it
        is looked for beside the file first, then (either way) under src/ and
        under the project's root."""
        places = [including.parent / target] if kind == '"' else []
        places += [self.root / target, self.root.parent / target]
        for place in places:
            path = pathlib.Path(os.path.normpath(place))
            try:
                rel = path.relative_to(self.root)
            except ValueError:
                continue  # outside src/: a header of a library or of the tests
            if path.is_file():
                return rel.as_posix()
        return None


def routines(root, layers):
    """{routine name: folder} for the main window's routines defined outside core."""
    found = {}
    for path in sorted(root.rglob('*.cpp')):
        rel = path.relative_to(root).as_posix()
        folder = layers.of(rel)
        if folder in ('core', 'engine'):
            continue
        for name in ROUTINE_DEFINITION.findall(COMMENT.sub('', path.read_text(errors='replace'))):
            found[name] = folder
    return found


def global_windows(root):
    """The names of the global window pointers the shell declares (src/core)."""
    names = set()
    for path in sorted((root / 'core').rglob('*.h')) if (root / 'core').is_dir() else []:
        for _, name in GLOBAL_WINDOW.findall(COMMENT.sub('', path.read_text(errors='replace'))):
            names.add(name)
    return names


def global_window_breaches(rel, text, pattern):
    """A breach for each global window pointer a file outside core/ and app/
    names or declares."""
    code = COMMENT_OR_TEXT.sub(' ', text)
    found = []
    for _, name in GLOBAL_WINDOW.findall(code):
        found.append(f'{rel}: declares the global window pointer {name} (pass the window in)')
    if pattern:
        for name in sorted(set(pattern.findall(code))):
            found.append(f'{rel}: uses the global window pointer {name} (pass the window in)')
    return found


def find_loop(pairs):
    """A loop in the graph of (user, used) pairs as a list of areas, or None."""
    edges = {}
    for user, used in pairs:
        edges.setdefault(user, []).append(used)
    state = {}

    def visit(node, path):
        state[node] = 'open'
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 'open':
                return path[path.index(nxt):] + [nxt] if nxt in path else path + [nxt]
            if nxt not in state:
                found = visit(nxt, path + [nxt])
                if found:
                    return found
        state[node] = 'done'
        return None

    for start in sorted(edges):
        if start not in state:
            found = visit(start, [start])
            if found:
                return found
    return None


def added_by(parent_cmake, name):
    """Whether the CMakeLists.txt parent_cmake names the folder name (in an
    add_subdirectory() or the list a loop adds)."""
    if not parent_cmake.is_file():
        return False
    text = re.sub(r'#[^\n]*', '', parent_cmake.read_text(errors='replace'))
    return re.search(r'(?<![\w/-])' + re.escape(name) + r'(?![\w/-])', text) is not None


def untested(root, tests, layers):
    """A breach for each engine and area without a test folder the build adds."""
    breaches = []
    folders = [f'engines/{d.name}' for d in sorted((root / 'engines').iterdir()) if d.is_dir()] \
        if (root / 'engines').is_dir() else []
    folders += list(layers.areas)
    for folder in folders:
        if folder in TESTED_ELSEWHERE:
            where, library = TESTED_ELSEWHERE[folder]
            cmake = tests / where / 'CMakeLists.txt'
            if not cmake.is_file() or not added_by(cmake, library):
                breaches.append(f'{folder}: no tests (TESTED_ELSEWHERE names tests/{where}, '
                                f'whose CMakeLists.txt does not link {library})')
            continue
        place = tests / folder
        if not (place / 'CMakeLists.txt').is_file():
            breaches.append(f'{folder}: no tests (no folder tests/{folder} with a CMakeLists.txt)')
        elif not added_by(place.parent / 'CMakeLists.txt', place.name):
            parent = place.parent.relative_to(tests.parent).as_posix()
            breaches.append(f'{folder}: no tests (tests/{folder} is not added by {parent}/CMakeLists.txt)')
    return breaches


def main(src, tests=None):
    root = pathlib.Path(os.path.abspath(src))
    tests = pathlib.Path(os.path.abspath(tests)) if tests else root.parent / 'tests'
    layers = Layers(root)
    if not layers.engines:
        print('no engine libraries found in the CMakeLists.txt files')
        return 1
    areas = layers.areas
    breaches = []
    uses = {}  # (user, used) -> first place seen

    def use(user, used, where):
        uses.setdefault((user, used), where)

    globals_ = global_windows(root)
    global_pattern = re.compile(r'(?<![\w.>:])(' + '|'.join(sorted(globals_)) + r')\b') if globals_ else None
    calls = routines(root, layers)
    names = '|'.join(sorted(calls))
    # W.Name(...), Orvane1->Name(...); in the shell and help, whose files
    # define TOrvane1's own members, also Name(...) and &TOrvane1::Name.
    call_pattern = re.compile(r'(?:\.|->)\s*(' + names + r')\s*\(') if calls else None
    bare_pattern = re.compile(r'(?:(?<![\w.>:])|&TOrvane1::)(' + names + r')\b(?!\s*\(\)\s*(?:const\s*)?\{)') if calls else None
    for path in sorted(root.rglob('*')):
        if path.suffix not in ('.h', '.cpp'):
            continue
        rel = path.relative_to(root).as_posix()
        mine = layers.of(rel)
        text = path.read_text(errors='replace')
        if mine not in GLOBALS_ALLOWED:
            breaches += global_window_breaches(rel, text, global_pattern)
        for kind, target in INCLUDE.findall(text):
            spelled = f'{kind}{target}{">" if kind == "<" else chr(34)}'
            header = layers.header(path, kind, target)
            if header is None:
                # Not the project's: a library's header, which an engine may
                # include unless it is one of the widgets.
                if mine == 'engine' and WIDGET_HEADERS.match(target):
                    breaches.append(f'{rel}: engine includes the widget header {spelled}')
                continue
            theirs = layers.of(header)
            if theirs == mine or theirs == 'engine':
                continue
            if mine == 'engine':
                breaches.append(f'{rel}: engine includes the {theirs} header {spelled}')
            elif mine in LOWER:
                if theirs not in LOWER[mine]:
                    breaches.append(f'{rel}: {mine} includes the {theirs} header {spelled}')
            elif mine in areas:
                if theirs == 'app':
                    breaches.append(f'{rel}: an area includes the composition root {spelled}')
                elif theirs in areas:
                    use(mine, theirs, f'{rel} includes {spelled}')
        if call_pattern and mine in areas + tuple(LOWER):
            code = COMMENT.sub('', text)
            found = call_pattern.findall(code)
            if mine in LOWER and path.suffix == '.cpp':
                found += bare_pattern.findall(ROUTINE_DEFINITION.sub('', code))
            for name in found:
                theirs = calls[name]
                if theirs == mine:
                    continue
                if mine in LOWER:
                    if theirs not in LOWER[mine]:
                        breaches.append(f'{rel}: {mine} calls {name}, a routine of {theirs}')
                elif theirs in areas:
                    use(mine, theirs, f'{rel} calls {name} (defined in {theirs}/)')

    # The areas form no loop: each can be built, linked and tested above the
    # ones it uses.
    loop = find_loop(ALLOWED)
    if loop:
        breaches.append('ALLOWED has a loop between areas: ' + ' -> '.join(loop))
    for (user, used), where in sorted(uses.items()):
        if (user, used) not in ALLOWED:
            breaches.append(f'{where}: {user} may not use {used} (not in ALLOWED, scripts/check-layers.py)')

    # The link lines say the same as the table (for the areas there are).
    libraries = area_libraries(root)
    folder_of = {lib: folder for folder, (lib, _) in libraries.items()}
    for folder in areas:
        if folder not in libraries:
            breaches.append(f'{folder}/CMakeLists.txt: no orvane_add_area() library')
            continue
        lib, used_libs = libraries[folder]
        linked = {folder_of[l] for l in used_libs if folder_of.get(l) in areas}
        allowed = {b for (a, b) in ALLOWED if a == folder and b in areas}
        for missing in sorted(allowed - linked):
            breaches.append(f'{folder}/CMakeLists.txt: {lib} uses {missing} (ALLOWED) but does not list it in USES')
        for extra in sorted(linked - allowed):
            breaches.append(f'{folder}/CMakeLists.txt: {lib} lists {extra} in USES, which ALLOWED does not give it')
    for lower, may in LOWER.items():
        if lower in libraries:
            lib, used_libs = libraries[lower]
            for l in used_libs:
                if folder_of.get(l) not in may and folder_of.get(l) is not None:
                    breaches.append(f'{lower}/CMakeLists.txt: {lib} may not link {l}')

    breaches += untested(root, tests, layers)

    # Listed but no longer used: the table says more than the code (a note, not a breach).
    for pair in sorted(set(ALLOWED) - set(uses)):
        if pair[0] in areas and pair[1] in areas:
            print(f'note: ALLOWED lists {pair[0]} -> {pair[1]}, which no source uses any more')
    for b in breaches:
        print(b)
    if '--uses' in sys.argv:
        for (user, used), where in sorted(uses.items()):
            print(f'use {user} -> {used}: {where}')
    return 1 if breaches else 0


if __name__ == '__main__':
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    if not 1 <= len(args) <= 2:
        print(__doc__.strip().splitlines()[-1])
        sys.exit(2)
    sys.exit(main(*args))
