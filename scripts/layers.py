#!/usr/bin/env python3
"""Checks the layers: every library folder's #include lines reach only folders its CMake target
links (directly or through the targets it links), and neither graph has a cycle.

    scripts/layers.py [--graph] [FOLDER]

FOLDER is the repository's top folder, this script's own by default.

Prints each folder's target and what it includes; exits 1 on an include that reaches upward or
sideways, or on a cycle."""
import pathlib
import re
import sys

args = [a for a in sys.argv[1:] if not a.startswith("--")]
root = pathlib.Path(args[0]).resolve() if args else pathlib.Path(__file__).resolve().parent.parent
Consumers = ("tests", "bench", "packaging", "build", "docs", "data", "scripts")


def cmake_calls(text, command):
    for match in re.finditer(command + r"\s*\(([^)]*)\)", text, re.S):
        yield re.sub(r"#[^\n]*", "", match.group(1)).split()


targets = {}  # target -> folder
links = {}  # target -> targets it links
for lists in root.rglob("CMakeLists.txt"):
    folder = lists.parent.relative_to(root)
    if folder.parts and folder.parts[0] in Consumers:
        continue
    text = lists.read_text()
    for args in cmake_calls(text, "add_library"):
        targets[args[0]] = folder
    for args in cmake_calls(text, "add_executable"):
        targets[args[0]] = folder
    for args in cmake_calls(text, "target_link_libraries"):
        name = args[0]
        named = [a for a in args[1:] if a not in ("PUBLIC", "PRIVATE", "INTERFACE")]
        links.setdefault(name, set()).update(named)

# A game folder's library is named after the folder; the registry links them by a list.
games = {t for t, f in targets.items() if f.parent == pathlib.Path("games")}
for name in links:
    if "${game_libraries}" in links[name]:
        links[name] = (links[name] - {"${game_libraries}"}) | (games - {"gamecommon"})
for name in links:
    links[name] = {l for l in links[name] if l in targets}

folder_target = {}
for target, folder in targets.items():
    folder_target.setdefault(folder, set()).add(target)


def reach(target, seen=None):
    seen = set() if seen is None else seen
    for linked in links.get(target, ()):
        if linked not in seen:
            seen.add(linked)
            reach(linked, seen)
    return seen


headers = {}  # header name -> folder that holds it
for header in root.rglob("*.h"):
    folder = header.parent.relative_to(root)
    if folder.parts and folder.parts[0] in Consumers:
        continue
    headers.setdefault(header.name, set()).add(folder)
# A header the build writes belongs to the folder whose list writes it.
for lists in root.rglob("CMakeLists.txt"):
    for made in re.findall(r"file\(CONFIGURE\s+OUTPUT\s+\$\{CMAKE_CURRENT_BINARY_DIR\}/(\S+)",
                           lists.read_text()):
        headers.setdefault(made, set()).add(lists.parent.relative_to(root))

faults = []
edges = {}  # folder -> folders it includes
for folder, names in sorted(folder_target.items()):
    allowed = set()
    for name in names:
        allowed |= {targets[t] for t in reach(name)} | {folder}
    for source in sorted((root / folder).glob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        for line in source.read_text().splitlines():
            match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not match or match.group(1).endswith(".moc"):
                continue
            found = headers.get(pathlib.Path(match.group(1)).name, set())
            if not found:
                faults.append(f"{source.relative_to(root)}: {match.group(1)} is in no folder")
                continue
            if folder in found:
                continue
            to = sorted(found)[0]
            edges.setdefault(folder, set()).add(to)
            if to not in allowed:
                faults.append(f"{source.relative_to(root)}: includes {match.group(1)} of {to}, "
                              f"which {', '.join(sorted(names))} does not link")


def cycle(graph):
    state = {}

    def visit(node, path):
        state[node] = 1
        for nxt in graph.get(node, ()):
            if state.get(nxt) == 1:
                return path + [node, nxt]
            if nxt not in state:
                found = visit(nxt, path + [node])
                if found:
                    return found
        state[node] = 2
        return None

    for node in list(graph):
        if node not in state:
            found = visit(node, [])
            if found:
                return found
    return None


for graph, what in ((edges, "includes"), (links, "links")):
    loop = cycle(graph)
    if loop:
        faults.append(f"a cycle of {what}: " + " -> ".join(str(n) for n in loop))

if "--graph" in sys.argv:
    for folder in sorted(edges):
        print(f"{folder}: {' '.join(sorted(str(f) for f in edges[folder]))}")
for fault in faults:
    print(fault)
print(f"{len(folder_target)} folders, {sum(len(e) for e in edges.values())} folder includes, "
      f"{len(faults)} faults")
sys.exit(1 if faults else 0)
