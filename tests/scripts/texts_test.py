"""Checks the texts in assets/text/ against each other and against the sources that name them."""

import json
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
LANGUAGES = ("en", "fr", "sp", "pt")
PLACEHOLDER = re.compile(r"\{\d+|</?\w+")
KEY = r'"([A-Za-z]\w*\.[A-Za-z]\w*)"'
# From where a key is expected to the end of that statement, which may choose between several.
KEY_USE = re.compile(r"(?:\b(?:key|keys|\w+Key)\s*:|Theme\.text\(|\b(?:SetKey|GetString)\()([^;\n]*)")


def read(path):
    return path.read_text(encoding="utf-8")


def all_texts():
    topics = json.loads(read(ROOT / "assets" / "topics.json"))
    texts = {topic[member]["id"]: topic[member] for topic in topics for member in ("name", "description")}
    for path in (ROOT / "assets" / "text").glob("*.json"):
        texts |= json.loads(read(path))
    return texts


class TextsTest(unittest.TestCase):
    texts = all_texts()

    def test_every_text_has_four_languages_with_the_same_placeholders_and_tags(self):
        for key, slots in self.texts.items():
            with self.subTest(key):
                for language in LANGUAGES:
                    self.assertTrue(slots.get(language, "").strip(), f"no {language} text")
                    self.assertEqual(set(PLACEHOLDER.findall(slots[language])), set(PLACEHOLDER.findall(slots["en"])))

    def test_french_keeps_its_high_punctuation_on_the_line_before(self):
        loose = [key for key, slots in self.texts.items() if re.search(r" [!?:;]", slots.get("fr", ""))]
        self.assertEqual(loose, [], "a no-break space goes before ! ? : and ;")

    def test_every_key_that_a_template_or_a_lookup_spells_out_exists(self):
        used = {
            (path.name, key)
            for pattern in ("*.qml", "*.cpp")
            for path in (ROOT / "src").rglob(pattern)
            for statement in KEY_USE.findall(read(path))
            for key in re.findall(KEY, statement)
        }
        self.assertTrue(used)
        self.assertEqual([use for use in sorted(used) if use[1] not in self.texts], [])


if __name__ == "__main__":
    unittest.main()
