#!/usr/bin/env python3
"""Every shipped language translates every text the program shows, keeping its placeholders.

    translations_complete.py --lupdate LUPDATE --sources SRC --ts-dir DIR --languages L1 L2 ...
                             -- LUPDATE_OPTIONS...

Fails when a language's tessarine_<language>.ts is missing, when one of its messages is
unfinished, empty or left over from a text the program no longer has, when a translation drops or
adds a placeholder (Qt's %1..%9, printf's %s, %d, %02d...), when a menu text loses its key
after the tab, and when lupdate finds a text in SRC that a .ts file does not have yet (then
`cmake --build build --target tessarine_lupdate` brings the .ts files up to date).
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# Qt's numbered places and printf's conversions; "%%" is a plain percent sign.
PLACEHOLDER = re.compile(r"%(?:[1-9]|[-+ #0]*[0-9]*(?:\.[0-9]+)?(?:l|ll|z)?[sdiuxXfgc]|%)")


def placeholders(text):
    return collections.Counter(p for p in PLACEHOLDER.findall(text) if p != "%%")


def messages(ts_path):
    """(context, source, sense) -> (translation text, translation type) of a .ts file."""
    found = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            text = "".join(translation.itertext()) if translation is not None else ""
            kind = translation.get("type", "") if translation is not None else "missing"
            # A word with another sense elsewhere has a message of its own.
            found[(name, message.findtext("source"), message.findtext("comment") or "")] = (
                text, kind)
    return found


def problems_of(language, found, shown):
    problems = []
    for (context, source, sense), (text, kind) in sorted(found.items()):
        where = f"{language}: {source!r}"
        if kind in ("obsolete", "vanished"):
            problems.append(f"{where} is no longer shown by the program ({kind})")
        elif kind or not text.strip():
            problems.append(f"{where} has no finished translation")
        elif placeholders(source) != placeholders(text):
            problems.append(f"{where} -> {text!r} changes the placeholders "
                            f"{sorted(placeholders(source).elements())} to "
                            f"{sorted(placeholders(text).elements())}")
        elif "\t" in source and source.split("\t")[1] != text.split("\t")[-1]:
            problems.append(f"{where} -> {text!r} changes the key after the tab")
    for key in sorted(shown - set(found)):
        problems.append(f"{language}: {key[1]!r} is shown but not in the .ts file")
    return problems


def shown_texts(lupdate, sources, options):
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        done = subprocess.run([lupdate, *options, sources, "-ts", fresh],
                              capture_output=True, text=True, timeout=300)
        if done.returncode != 0:
            sys.exit(f"FAIL: lupdate failed:\n{done.stdout}{done.stderr}")
        return set(messages(fresh))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--ts-dir", required=True)
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("options", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    options = [o for o in args.options if o != "--"]

    shown = shown_texts(args.lupdate, args.sources, options)
    if len(shown) < 100:
        sys.exit(f"FAIL: lupdate found only {len(shown)} texts in {args.sources}: "
                 "are the texts still marked?")
    problems = []
    for language in args.languages:
        ts_path = os.path.join(args.ts_dir, f"tessarine_{language}.ts")
        if not os.path.isfile(ts_path):
            problems.append(f"{language}: {ts_path} is missing")
            continue
        problems += problems_of(language, messages(ts_path), shown)
    if problems:
        print("\n".join(problems))
        sys.exit(f"FAIL: {len(problems)} problems in the translations")
    print(f"{len(shown)} texts translated into {len(args.languages)} languages")


if __name__ == "__main__":
    main()
