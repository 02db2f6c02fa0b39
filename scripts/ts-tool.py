#!/usr/bin/env python3
"""Helps translators work on translations/orvane_LANG.ts without an editor.

  ts-tool.py export LANG [FILE]   unfinished texts as JSON (a list of
                                  {"id", "context", "source", "comment",
                                  "numerus", "forms", "translation"})
  ts-tool.py import LANG FILE     writes the translations of such a JSON
                                  back (a string, or a list of plural forms)
                                  and marks them finished
  ts-tool.py reuse LANG           fills unfinished texts whose English text
                                  is translated elsewhere in the file
  ts-tool.py stats                finished / all, per language
"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent / "translations"


def path(lang):
    return ROOT / f"orvane_{lang}.ts"


def load(lang):
    return ET.parse(path(lang))


def save(tree, lang):
    body = ET.tostring(tree.getroot(), encoding="unicode")
    text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n"
    tmp = path(lang).with_suffix(".ts.tmp")
    tmp.write_text(text, encoding="utf-8")
    tmp.replace(path(lang))


def messages(tree):
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name")
        for i, msg in enumerate(ctx.iter("message")):
            yield name, i, msg


def is_unfinished(msg):
    t = msg.find("translation")
    return t is not None and t.get("type") == "unfinished"


def translation_of(msg):
    t = msg.find("translation")
    if msg.get("numerus") == "yes":
        return [f.text or "" for f in t.findall("numerusform")]
    return t.text or ""


def set_translation(msg, value):
    t = msg.find("translation")
    if msg.get("numerus") == "yes":
        forms = t.findall("numerusform")
        values = value if isinstance(value, list) else [value] * len(forms)
        if len(values) != len(forms):
            raise ValueError(f"{msg.findtext('source')!r}: {len(forms)} plural forms needed, got {len(values)}")
        for f, v in zip(forms, values):
            f.text = v
    else:
        if isinstance(value, list):
            raise ValueError(f"{msg.findtext('source')!r}: not a plural text")
        t.text = value
    if "type" in t.attrib:
        del t.attrib["type"]


def export(lang, out):
    tree = load(lang)
    items = []
    for ctx, i, msg in messages(tree):
        if not is_unfinished(msg):
            continue
        numerus = msg.get("numerus") == "yes"
        items.append({
            "id": f"{ctx}#{i}",
            "context": ctx,
            "source": msg.findtext("source"),
            "comment": msg.findtext("comment") or "",
            "numerus": numerus,
            "forms": len(msg.find("translation").findall("numerusform")) if numerus else 1,
            "translation": "",
        })
    text = json.dumps(items, ensure_ascii=False, indent=1)
    if out:
        Path(out).write_text(text, encoding="utf-8")
    else:
        print(text)
    print(f"{len(items)} unfinished", file=sys.stderr)


def do_import(lang, file):
    tree = load(lang)
    items = json.loads(Path(file).read_text(encoding="utf-8"))
    by_source = {}
    for it in items:
        tr = it.get("translation")
        if tr in ("", None, []):
            continue
        by_source.setdefault((it["context"], it["source"]), tr)
    done = 0
    for ctx, i, msg in messages(tree):
        # By window and English text: positions move when the code gains or
        # loses a text between export and import.
        value = by_source.get((ctx, msg.findtext("source")))
        if value is None:
            continue
        set_translation(msg, value)
        done += 1
    save(tree, lang)
    print(f"{done} translations written", file=sys.stderr)


def reuse(lang):
    tree = load(lang)
    known = {}
    for ctx, i, msg in messages(tree):
        if not is_unfinished(msg):
            known.setdefault((msg.findtext("source"), msg.get("numerus") == "yes"), translation_of(msg))
    done = 0
    for ctx, i, msg in messages(tree):
        if is_unfinished(msg):
            value = known.get((msg.findtext("source"), msg.get("numerus") == "yes"))
            if value is not None:
                set_translation(msg, value)
                done += 1
    save(tree, lang)
    print(f"{done} filled from the same English text", file=sys.stderr)


def stats():
    for p in sorted(ROOT.glob("orvane_*.ts")):
        tree = ET.parse(p)
        total = unfinished = 0
        for _, _, msg in messages(tree):
            total += 1
            unfinished += is_unfinished(msg)
        print(f"{p.stem}: {total - unfinished}/{total}")


if __name__ == "__main__":
    a = sys.argv[1:]
    if a[:1] == ["export"] and len(a) in (2, 3):
        export(a[1], a[2] if len(a) == 3 else None)
    elif a[:1] == ["import"] and len(a) == 3:
        do_import(a[1], a[2])
    elif a[:1] == ["reuse"] and len(a) == 2:
        reuse(a[1])
    elif a[:1] == ["stats"]:
        stats()
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
