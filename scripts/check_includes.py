#!/usr/bin/env python3
"""Checks that each folder under src/ includes only the floors it stands on, and that Qt stays inside engine/."""
import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.M)


def visible_floors():
    """Maps each floor to itself and everything under it, as src/CMakeLists.txt declares them."""
    floors = {}
    for name, rest in re.findall(r"plinkary_floor\((\w+)([^)]*)\)", (SRC / "CMakeLists.txt").read_text()):
        floors[name] = {name}.union(*(floors[word] for word in rest.split() if word in floors))
    for visible in floors.values():
        if "content" in visible:
            visible.add("TranslationKeys")
    return floors


def problems():
    floors = visible_floors()
    for path in sorted([*SRC.rglob("*.h"), *SRC.rglob("*.cpp")]):
        file = path.relative_to(SRC)
        floor = file.parts[0]
        for quote, header in INCLUDE.findall(path.read_text()):
            if quote == "<":
                if re.match(r"Q[A-Zt]", header) and floor != "engine":
                    yield f"src/{file}: only engine/ may include <{header}>"
            elif header.split("/")[0] not in floors.get(floor, ()):
                yield f'src/{file}: {floor}/ may not include "{header}"'


if found := list(problems()):
    sys.exit("\n".join(found))
