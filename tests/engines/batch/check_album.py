#!/usr/bin/env python3
"""Checks an HTML album: every page parses, every link and image inside the
album resolves to a file; with --zip, the archive tests clean with Python's
zipfile and holds the same album (pages and thumbnails at their paths).

usage: check_album.py FOLDER FIRST_PAGE [--zip ZIPFILE] [--local | --web]
--local: picture links are file:// URLs; they must name existing files.
--web: picture links name the pictures beside the pages, where the album is
put up; they must be there (and in the zip file, with --zip).
Prints one line per problem and exits 1 when there is one."""
import html.parser
import os
import sys
import urllib.parse
import zipfile


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.refs = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if (tag, name) in (("a", "href"), ("img", "src")) and value is not None:
                self.refs.append((tag, value))


def page_refs(text):
    p = Links()
    p.feed(text)
    p.close()
    return p.refs


def main(argv):
    folder, first = argv[1], argv[2]
    zip_path = argv[argv.index("--zip") + 1] if "--zip" in argv else None
    local = "--local" in argv
    problems = []
    seen, todo = set(), [first]
    while todo:
        page = todo.pop()
        if page in seen:
            continue
        seen.add(page)
        path = os.path.join(folder, page)
        if not os.path.isfile(path):
            problems.append("missing page " + page)
            continue
        with open(path, "rb") as f:
            raw = f.read()
        if b"\r\n" not in raw or raw.replace(b"\r\n", b"").find(b"\n") >= 0:
            problems.append(page + ": lines not ended by CR LF")
        text = raw.decode("ascii")
        for tag, ref in page_refs(text):
            url = urllib.parse.urlsplit(ref)
            if url.scheme.lower() == "file":
                target = urllib.parse.unquote(url.path)
                if not local or not os.path.isfile(target):
                    problems.append(page + ": link to a missing file " + ref)
                continue
            target = urllib.parse.unquote(url.path)
            is_page = target.lower().endswith((".htm", ".html"))
            if not os.path.isfile(os.path.join(folder, target)):
                problems.append(page + ": " + tag + " points to a missing file " + ref)
            elif is_page:
                todo.append(target)
    if zip_path:
        with zipfile.ZipFile(zip_path) as z:
            bad = z.testzip()
            if bad:
                problems.append("zip: damaged entry " + bad)
            names = set(z.namelist())
            for page in seen:
                if page not in names:
                    problems.append("zip: page missing " + page)
                    continue
                for tag, ref in page_refs(z.read(page).decode("ascii")):
                    url = urllib.parse.urlsplit(ref)
                    if url.scheme:
                        continue
                    if urllib.parse.unquote(url.path) not in names:
                        problems.append("zip: " + page + ": " + ref + " not in the archive")
    for p in problems:
        print(p)
    print("pages: %d" % len(seen))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
