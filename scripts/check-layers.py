#!/usr/bin/env python3
"""Checks the layering of the sources by their #include lines and the main
window's routines they call, and that the area libraries' link lines say the
same.

  engines   src/engines/<name>: no widgets, only other engines. Every folder
            holding a source of an orvane_add_engine() library is one, so a
            new engine is checked from its first line.
  widgets   widget pieces several areas use: engines and widgets only
  core      the shell (main window, tab area base, options store and window,
            services): engines, widgets and core only
  help      the message, help and getting-started windows, which every window
            may open: engines, widgets, core and help
  areas     one folder per subsystem (browse, edit, organizer, slideshow,
            print, batch, cloud, mail, transfer, download): the layers above,
            their own folder, and another area only where ALLOWED lists it
  app       the composition root: may include everything; nothing includes it

An area uses another when it includes a header of that folder, or when it
calls one of the main window's routines (TOrvane1::Name) that the other folder
defines. Each area is a library made by orvane_add_area() in its folder's
CMakeLists.txt; its USES list must name exactly the areas ALLOWED gives it.

Prints each breach and exits 1 when there is one.
usage: check-layers.py SRC_DIR
"""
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
    # The received-photos window takes in a package that came by mail.
    ('mail', 'transfer'): 'import an album or slide show package received as an attachment',
    # The turning 3D view of the slide shows shows a downloaded 3D object.
    ('download', 'slideshow'): 'show a downloaded 3D object in the turning view',
}

AREAS = ('browse', 'edit', 'organizer', 'slideshow', 'print', 'batch', 'cloud', 'mail', 'transfer',
         'download')
# What each lower layer may include besides engines (an area may include all of them).
LOWER = {'widgets': ('widgets',), 'core': ('widgets', 'core'), 'help': ('widgets', 'core', 'help'),
         'models': ('models',)}

ENGINE_CALL = re.compile(r'orvane_add_engine\s*\(([^)]*)\)', re.S)
AREA_CALL = re.compile(r'orvane_add_area\s*\(\s*([\w-]+)([^)]*)\)', re.S)
SOURCE_FILE = re.compile(r'[\w./-]+\.(?:cpp|h)\b')
WIDGET_HEADERS = re.compile(r'^(QtWidgets/|QtOpenGLWidgets/|QtPrintSupport/|Q(Widget|MainWindow|Dialog|Label|'
                            r'PushButton|ToolButton|ListWidget|TreeWidget|TabWidget|Layout|BoxLayout|HBoxLayout|'
                            r'VBoxLayout|GridLayout|FormLayout|Application|LineEdit|ComboBox|Slider|ScrollArea|'
                            r'Menu|Action|StatusBar|ToolBar|OpenGLWidget|Style|MessageBox|FileDialog)\b)')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
ROUTINE_DEFINITION = re.compile(r'^[\w:<> ]*?\bTOrvane1::(\w+)\s*\(', re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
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

    def of(self, rel):
        if rel.startswith(self.engines) or rel.startswith('engines/'):
            return 'engine'
        return rel.split('/', 1)[0] if '/' in rel else 'src'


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


def main(src):
    root = pathlib.Path(src)
    layers = Layers(root)
    if not layers.engines:
        print('no engine libraries found in the CMakeLists.txt files')
        return 1
    breaches = []
    uses = {}  # (user, used) -> first place seen

    def use(user, used, where):
        uses.setdefault((user, used), where)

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
        for kind, target in INCLUDE.findall(text):
            if kind == '<':
                if mine == 'engine' and WIDGET_HEADERS.match(target):
                    breaches.append(f'{rel}: engine includes the widget header <{target}>')
                continue
            if not (root / target).exists():
                continue  # a header beside the file or of a library
            theirs = layers.of(target)
            if theirs == mine or theirs == 'engine':
                continue
            if mine == 'engine':
                breaches.append(f'{rel}: engine includes the {theirs} header "{target}"')
            elif mine in LOWER:
                if theirs not in LOWER[mine]:
                    breaches.append(f'{rel}: {mine} includes the {theirs} header "{target}"')
            elif mine in AREAS:
                if theirs == 'app':
                    breaches.append(f'{rel}: an area includes the composition root "{target}"')
                elif theirs in AREAS:
                    use(mine, theirs, f'{rel} includes "{target}"')
        if call_pattern and mine in AREAS + tuple(LOWER):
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
                elif theirs in AREAS:
                    use(mine, theirs, f'{rel} calls {name} (defined in {theirs}/)')

    # The areas form no loop: each can be built, linked and tested above the
    # ones it uses.
    loop = find_loop(ALLOWED)
    if loop:
        breaches.append('ALLOWED has a loop between areas: ' + ' -> '.join(loop))
    for (user, used), where in sorted(uses.items()):
        if (user, used) not in ALLOWED:
            breaches.append(f'{where}: {user} may not use {used} (not in ALLOWED, scripts/check-layers.py)')

    # The link lines say the same as the table.
    libraries = area_libraries(root)
    folder_of = {lib: folder for folder, (lib, _) in libraries.items()}
    for folder in AREAS:
        if folder not in libraries:
            if (root / folder).is_dir():
                breaches.append(f'{folder}/CMakeLists.txt: no orvane_add_area() library')
            continue
        lib, used_libs = libraries[folder]
        linked = {folder_of[l] for l in used_libs if folder_of.get(l) in AREAS}
        allowed = {b for (a, b) in ALLOWED if a == folder}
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

    # Listed but no longer used: the table says more than the code (a note, not a breach).
    for pair in sorted(set(ALLOWED) - set(uses)):
        print(f'note: ALLOWED lists {pair[0]} -> {pair[1]}, which no source uses any more')
    for b in breaches:
        print(b)
    if '--uses' in sys.argv:
        for (user, used), where in sorted(uses.items()):
            print(f'use {user} -> {used}: {where}')
    return 1 if breaches else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
