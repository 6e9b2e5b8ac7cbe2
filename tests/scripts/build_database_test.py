import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).parents[2] / "scripts" / "build_database.py"

SOURCES = {
    "tables.cpp": """
        BuiltIn<Goods>("goods"),
        BuiltIn<LanguageTable>("languageTable"),
        // BuiltIn<Retired>("retired"),
        FromManifest<Offers>("offers"),""",
    "config/goods.json": '{"items": [{"id": "coin", "title": {"$ref": "languageTable/item.coin"}}]}',
    "config/offers.json": '{"first": {"$ref": "goods/coin"}, "second": {"$ref": "goods/coin"}}',
    "text/items.json": '{"item.coin": {"en": "Coin"}}',
    "topics.json": "[]",
    "remote_config.json": "{}",
}


class BuildDatabaseTest(unittest.TestCase):
    def build(self, changes):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in (SOURCES | changes).items():
            (self.folder / name).parent.mkdir(exist_ok=True)
            (self.folder / name).write_text(text)
        command = [sys.executable, SCRIPT, self.folder / "tables.cpp", self.folder, self.folder / "data"]
        return subprocess.run(command, capture_output=True, text=True)

    def output(self, name):
        return json.loads((self.folder / "data" / name).read_text())

    def test_each_document_holds_a_record_before_the_references_to_it(self):
        self.assertEqual(self.build({}).stderr, "")

        database = self.output("database/PVGameDatabase.json")
        self.assertEqual(list(database), ["languageTable", "goods", "offers"])
        self.assertEqual(database["goods"]["items"][0]["$id"], "goods/coin")
        manifest = self.output("manifest.json")
        self.assertEqual(list(manifest), ["offers"])
        self.assertEqual(manifest["offers"]["first"]["title"]["en"], "Coin")
        self.assertEqual(manifest["offers"]["second"], {"$ref": "goods/coin"})

    def test_a_flaw_fails_naming_the_file_and_the_key(self):
        for name, text, message in [
            ("config/offers.json", '{"a": 1,}', "offers.json: .*line 1"),
            ("config/offers.json", '{"a": 1, "a": 2}', 'offers.json: "a" is given twice'),
            ("config/offers.json", '{"a": [{"$ref": "goods/gem"}]}', r'offers.json: a\[0\]: .*"goods/gem"'),
            ("text/more.json", '{"item.coin": {}}', "more.json: item.coin"),
        ]:
            with self.subTest(text):
                result = self.build({name: text})
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, message)


if __name__ == "__main__":
    unittest.main()
