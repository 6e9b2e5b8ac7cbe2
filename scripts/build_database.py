#!/usr/bin/env python3
"""Makes the database asset, the language table and manifest.json from the files under assets/."""

import argparse
import collections
import graphlib
import json
import re
import sys
from pathlib import Path

TABLE_LINE = re.compile(r'^\s*(BuiltIn|FromManifest|IgnoredInManifest)<[\w:]+>\("(\w+)"\)', re.MULTILINE)


class DataError(Exception):
    pass


def unique_keys(pairs):
    members = dict(pairs)
    if len(members) < len(pairs):
        key, _ = collections.Counter(key for key, _ in pairs).most_common(1)[0]
        raise ValueError(f'"{key}" is given twice')
    return members


def read(path, expected=dict):
    try:
        value = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=unique_keys)
    except (OSError, ValueError) as error:
        raise DataError(f"{path}: {error}") from error
    if not isinstance(value, expected):
        raise DataError(f"{path}: expected {'an object' if expected is dict else 'a list'}")
    return value


def write(path, value):
    """Leaves an unchanged file alone, so that nothing made from it is made again."""
    data = json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def topic_texts(assets):
    return [topic[member] for topic in read(assets / "topics.json", list) for member in ("name", "description")]


def language_table(assets):
    texts = {text["id"]: {"$type": "TextLocalizationData", **text} for text in topic_texts(assets)}
    for path in sorted((assets / "text").glob("*.json")):
        for key, slots in read(path).items():
            if key in texts:
                raise DataError(f"{path}: {key}: another file has this text too")
            if not isinstance(slots, dict):
                raise DataError(f"{path}: {key}: expected an object of languages")
            texts[key] = {"$type": "TextLocalizationData", "id": key, **slots}
    return {"localizationDatas": list(texts.values())}


def category_table(assets):
    categories = []
    for path in sorted((assets / "categories").glob("*.json")):
        categories.append(read(path))
        if categories[-1].get("id") != path.stem:
            raise DataError(f"{path}: id: expected the name of the file")
    settings = assets / "config" / "categoryDB.json"
    table = read(settings) if settings.exists() else {}
    return {**table, "categories": categories, "topics": read(assets / "topics.json", list)}


ASSEMBLED = {"languageTable": language_table, "categoryDB": category_table}


def objects_in(table):
    """Every object of a table with its key path, the shallowest first."""
    queue = collections.deque([("", table)])
    while queue:
        path, value = queue.popleft()
        if isinstance(value, dict):
            yield path.lstrip("."), value
            queue.extend((f"{path}.{key}", member) for key, member in value.items())
        elif isinstance(value, list):
            queue.extend((f"{path}[{index}]", element) for index, element in enumerate(value))


class Database:
    """The tables by key. {"$ref": "<table>/<id>"} in one of them stands for a record of any."""

    def __init__(self, assets, keys):
        self._config = assets / "config"
        self._records = {}
        self.tables = {
            key: ASSEMBLED[key](assets) if key in ASSEMBLED else read(self._config / f"{key}.json") for key in keys
        }

    def _find(self, reference):
        key, _, record_id = reference.partition("/")
        if key not in self._records:
            self._records[key] = {}
            for _, record in objects_in(self.tables.get(key)):
                self._records[key].setdefault(str(record.get("id")), record)
        return self._records[key].get(record_id)

    def link(self):
        """Marks the records that are referred to, and puts each table after those it refers to."""
        needs = {key: [] for key in self.tables}
        for key in (key for key in self.tables if key not in ASSEMBLED):
            for path, value in list(objects_in(self.tables[key])):
                if "$ref" not in value:
                    continue
                reference = str(value["$ref"])
                record = self._find(reference)
                if record is None:
                    raise DataError(f'{self._config / key}.json: {path}: there is no record "{reference}"')
                record["$id"] = reference
                if not reference.startswith(f"{key}/"):
                    needs[key].append(reference.partition("/")[0])
        try:
            self.tables = {key: self.tables[key] for key in graphlib.TopologicalSorter(needs).static_order()}
        except graphlib.CycleError as error:
            raise DataError(f"{self._config}: tables refer to each other: {' > '.join(error.args[1])}") from error

    def standing_alone(self, value, written):
        """A copy for a document without the built-in tables: each record is spelt out where it is first met."""
        if isinstance(value, list):
            return [self.standing_alone(element, written) for element in value]
        if not isinstance(value, dict):
            return value
        if "$ref" in value and value["$ref"] not in written:
            value = self._find(value["$ref"])
        if "$id" in value:
            written.add(value["$id"])
        return {key: self.standing_alone(member, written) for key, member in value.items()}


def build(table_list, assets, data):
    kinds = {key: kind for kind, key in TABLE_LINE.findall(table_list.read_text(encoding="utf-8"))}
    database = Database(assets, kinds)
    write(data / "database" / "LanguageTable.json", database.tables.get("languageTable"))
    database.link()
    write(data / "database" / "PVGameDatabase.json", database.tables)

    carried = {key: table for key, table in database.tables.items() if kinds[key] != "BuiltIn"}
    write(data / "manifest.json", database.standing_alone(carried, set()))
    write(data / "content" / "remote_config.json", read(assets / "remote_config.json"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("table_list", type=Path, help="the source file that lists the tables")
    parser.add_argument("assets", type=Path)
    parser.add_argument("data", type=Path, help="the app's read-only data folder")
    arguments = parser.parse_args()
    try:
        build(arguments.table_list, arguments.assets, arguments.data)
    except DataError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
