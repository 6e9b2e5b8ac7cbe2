#!/usr/bin/env python3
"""Runs qmllint over the templates, laid out as the one flat module that the program sees."""
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
# Qt 6.4 cannot follow delegates' context or the type of `parent`, so those two checks only make noise.
QMLLINT = ["/usr/lib/qt6/bin/qmllint", "--unqualified", "disable", "--property", "disable"]


def lay_out(module):
    lines = ["module Plinkary"]
    for template in sorted(SRC.rglob("*.qml")):
        shutil.copy(template, module)
        singleton = "singleton " if "pragma Singleton" in template.read_text() else ""
        lines.append(f"{singleton}{template.stem} 1.0 {template.name}")
    (module / "qmldir").write_text("\n".join(lines) + "\n")


def members_of(header):
    members = [f"property var {name}" for name in re.findall(r"Q_PROPERTY\(\S+ (\w+)", header)]
    return members + [f"function {name}() {{}}" for name in re.findall(r"Q_INVOKABLE \S+ (\w+)", header)]


def declare_native(folder):
    """The program registers Plinkary.Native as it starts, so qmllint has to be told what it holds."""
    folder.mkdir()
    types = ["module Plinkary.Native", "singleton Kit 1.0 Kit.qml", "BurstFlight 1.0 BurstFlight.qml"]
    (folder / "qmldir").write_text("\n".join(types) + "\n")
    kit = members_of((SRC / "engine/kit/native/KitBridge.h").read_text())
    (folder / "Kit.qml").write_text("\n".join(["pragma Singleton", "import QtQuick", "QtObject {", *kit, "}"]))
    flight = members_of((SRC / "engine/kit/native/BurstFlight.h").read_text())
    (folder / "BurstFlight.qml").write_text("\n".join(["import QtQuick", "Item {", *flight, "}"]))


def lint(template):
    result = subprocess.run([*QMLLINT, "-I", "..", template.name], cwd=template.parent, capture_output=True, text=True)
    return result.stdout + result.stderr if result.returncode else ""


with tempfile.TemporaryDirectory() as folder:
    module = Path(folder) / "Plinkary"
    module.mkdir()
    lay_out(module)
    declare_native(module / "Native")
    with ThreadPoolExecutor() as pool:
        report = "".join(pool.map(lint, sorted(module.glob("*.qml"))))
if report:
    sys.exit(report)
