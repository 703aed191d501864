#!/usr/bin/env python3
"""Checks the translation sources data/translations/quintara_<language>.ts against the code.

    scripts/checktranslations.py LUPDATE LRELEASE ROOT --all LANGUAGE... --shipped LANGUAGE...

Every language of --all must hold exactly the texts the code has: none missing (the code shows
a text the file lacks: run scripts/lupdate.sh) and none obsolete (the file keeps a text the code
dropped). Every language of --shipped must also be complete, as lrelease reports it (no
unfinished or untranslated text), with each translation keeping its text's placeholders (%1,
%n) and, where the text has a keyboard accelerator (&), exactly one accelerator of its own; and
the desktop sees it too: Name[xx], GenericName[xx] and Comment[xx] in packaging/quintara.desktop,
and in packaging/quintara.metainfo.xml the name, the summary and every paragraph of the
description with xml:lang="xx". Exits 1 naming the language and the text of every fault."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

Placeholder = re.compile(r"%(?:\d+|n)")
SourceFolders = ["app", "cardlib", "frame", "games", "program", "helpviewer", "languages"]


def messages(ts):
    """(context, source, comment) -> message element, for every message of a .ts file."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def accelerators(text):
    """The characters marked with a single '&' ("&&" is a plain ampersand)."""
    return re.findall(r"&([^&])", text.replace("&&", ""))


def shown(key):
    context, source, comment = key
    return f'{context}: "{source}"' + (f" ({comment})" if comment else "")


XmlLang = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_faults(root, language):
    """What the desktop entry and the AppStream data lack in a language."""
    faults = []
    entry = (root / "packaging" / "quintara.desktop").read_text(encoding="utf-8").splitlines()
    keys = {line.split("=", 1)[0] for line in entry if "=" in line}
    for key in ("Name", "GenericName", "Comment"):
        if f"{key}[{language}]" not in keys:
            faults.append(f"{language}: packaging/quintara.desktop has no {key}[{language}]")
    component = ET.parse(root / "packaging" / "quintara.metainfo.xml").getroot()
    for tag in ("name", "summary"):
        if not any(e.get(XmlLang) == language for e in component.findall(tag)):
            faults.append(f"{language}: packaging/quintara.metainfo.xml has no <{tag} "
                          f"xml:lang=\"{language}\">")
    paragraphs = component.find("description").findall("p")
    english = [p for p in paragraphs if p.get(XmlLang) is None]
    translated = [p for p in paragraphs if p.get(XmlLang) == language]
    if len(translated) != len(english):
        faults.append(f"{language}: packaging/quintara.metainfo.xml's description has "
                      f"{len(translated)} paragraphs in it, {len(english)} in English")
    return faults


def main():
    args = sys.argv[1:]
    lupdate, lrelease, root = args[0], args[1], pathlib.Path(args[2])
    rest = args[3:]
    split = rest.index("--shipped") if "--shipped" in rest else len(rest)
    every = [a for a in rest[:split] if a != "--all"]
    shipped = rest[split + 1:]
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for language in every:
            ts = root / "data" / "translations" / f"quintara_{language}.ts"
            if not ts.exists():
                faults.append(f"{language}: {ts} is missing")
                continue
            # What lupdate would make of the file now: the code's texts, and only those.
            fresh = pathlib.Path(scratch) / ts.name
            shutil.copy(ts, fresh)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-extensions", "cpp,h", "-source-language", "en",
                            "-target-language", language,
                            *[str(root / folder) for folder in SourceFolders], "-ts", str(fresh)],
                           check=True, stdout=subprocess.DEVNULL)
            kept, wanted = messages(ts), messages(fresh)
            for key in wanted.keys() - kept.keys():
                faults.append(f"{language}: missing (run scripts/lupdate.sh): {shown(key)}")
            for key, message in kept.items():
                kind = message.find("translation").get("type")
                if key not in wanted or kind in ("obsolete", "vanished"):
                    faults.append(f"{language}: obsolete (run scripts/lupdate.sh): {shown(key)}")
            if language not in shipped:
                continue
            faults += desktop_faults(root, language)
            # lrelease's own report of the shipped file.
            report = subprocess.run([lrelease, str(ts), "-qm", str(fresh.with_suffix(".qm"))],
                                    check=True, capture_output=True, text=True).stdout
            print(f"{language}: {' '.join(report.split())}")
            unfinished = re.search(r"(\d+) unfinished", report)
            ignored = re.search(r"Ignored (\d+) untranslated", report)
            if (unfinished and int(unfinished.group(1))) or ignored:
                faults.append(f"{language}: lrelease reports texts not translated: "
                              f"{' '.join(report.split())}")
            for key, message in kept.items():
                translation = message.find("translation")
                forms = [f.text or "" for f in translation.iter("numerusform")] or \
                    [translation.text or ""]
                if translation.get("type") == "unfinished" or not all(f.strip() for f in forms):
                    faults.append(f"{language}: unfinished: {shown(key)}")
                    continue
                source = key[1]
                for form in forms:
                    if message.get("numerus") == "yes":
                        # A form may leave %n out (the one for a single card, say).
                        want = set(Placeholder.findall(source)) - {"%n"}
                        have = set(Placeholder.findall(form)) - {"%n"}
                    else:
                        want, have = set(Placeholder.findall(source)), set(Placeholder.findall(form))
                    if want != have:
                        faults.append(f"{language}: placeholders {sorted(have)} instead of "
                                      f"{sorted(want)}: {shown(key)} -> \"{form}\"")
                    if accelerators(source) and len(accelerators(form)) != 1:
                        faults.append(f"{language}: needs one accelerator (&): {shown(key)} -> "
                                      f"\"{form}\"")
    for fault in faults:
        print(fault)
    print(f"{len(every)} languages checked against the code, {len(shipped)} shipped checked "
          f"complete: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
