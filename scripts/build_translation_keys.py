#!/usr/bin/env python3
"""Makes one header of text-key constants for each file in assets/text/, and All.h, which lists every key."""

import argparse
import re
import sys
from pathlib import Path

from build_database import DataError, read, topic_texts

KEY = re.compile(r"([A-Za-z]\w*)\.([A-Za-z]\w*)", re.ASCII)
RESERVED = set(
    "and auto bool break case catch char class const continue default delete do double else enum export false float for "
    "friend goto if int long new not operator or private public register return short static switch template this throw "
    "true try union using virtual void while".split()
)
PREAMBLE = "// Generated from assets/text/. Do not edit.\n#pragma once\n\n#include \"foundation/text/StringHash.h\"\n"


def identifier(name):
    return f"{name}_" if name in RESERVED else name


def constants_header(path, keys):
    groups = {}
    for key in sorted(keys):
        if not (match := KEY.fullmatch(key)):
            raise DataError(f'{path}: {key}: expected a key such as "Group.name"')
        groups.setdefault(match[1], []).append(f'inline constexpr int {identifier(match[2])} = StringHash("{key}");\n')
    return PREAMBLE + "".join(
        f"\nnamespace plinkary::TranslationKeys::{identifier(group)} {{\n{''.join(lines)}}}\n"
        for group, lines in groups.items()
    )


def catalogue_header(keys):
    entries = "".join(f'    {{StringHash("{key}"), "{key}"}},\n' for key in sorted(keys))
    return (
        f"{PREAMBLE}\n#include <map>\n\nnamespace plinkary::TranslationKeys::All {{\n"
        f"inline const std::map<int, std::string_view> Keys{{\n{entries}}};\n}}\n"
    )


def build(assets, folder):
    files = {path: list(read(path)) for path in (assets / "text").glob("*.json")}
    files[assets / "text" / "Category.json"] += [text["id"] for text in topic_texts(assets)]
    headers = {folder / f"{path.stem}.h": constants_header(path, keys) for path, keys in files.items()}
    headers[folder / "All.h"] = catalogue_header(key for keys in files.values() for key in keys)

    folder.mkdir(parents=True, exist_ok=True)
    for stale in set(folder.glob("*.h")) - set(headers):
        stale.unlink()
    for path, text in headers.items():
        # An unchanged header keeps its time stamp, so editing a text compiles nothing.
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path)
    parser.add_argument("folder", type=Path, help="where the headers go")
    arguments = parser.parse_args()
    try:
        build(arguments.assets, arguments.folder)
    except DataError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
