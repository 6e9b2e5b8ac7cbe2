#!/usr/bin/env python3
"""Runs qmllint over the templates, laid out as the one flat module that the program sees."""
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


def lint(template):
    result = subprocess.run([*QMLLINT, template.name], cwd=template.parent, capture_output=True, text=True)
    return result.stdout + result.stderr if result.returncode else ""


with tempfile.TemporaryDirectory() as folder:
    module = Path(folder) / "Plinkary"
    module.mkdir()
    lay_out(module)
    with ThreadPoolExecutor() as pool:
        report = "".join(pool.map(lint, sorted(module.glob("*.qml"))))
if report:
    sys.exit(report)
