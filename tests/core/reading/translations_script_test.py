"""scripts/translations.py: what it says about a translator's PO file, the template it makes
from the core's keys, and an entry whose Japanese changed, which msgmerge keeps as fuzzy."""

import importlib.machinery
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import types
import unittest

SCRIPT = os.environ.get(
    "TOUSHIKI_TRANSLATIONS_SCRIPT",
    os.path.join(os.path.dirname(__file__), "..", "..", "..", "scripts", "translations.py"))
# The script is loaded as a module of its own name, so that its functions can be called one by one.
loader = importlib.machinery.SourceFileLoader("translations", SCRIPT)
translations = types.ModuleType(loader.name)
translations.__file__ = SCRIPT
sys.modules[loader.name] = translations
loader.exec_module(translations)

HEADER = textwrap.dedent("""\
    msgid ""
    msgstr ""
    "Project-Id-Version: toushiki\\n"
    "PO-Revision-Date: 2026-12-15 01:00+0000\\n"
    "Last-Translator: a teacher\\n"
    "Language-Team: English\\n"
    "Language: en\\n"
    "MIME-Version: 1.0\\n"
    "Content-Type: text/plain; charset=UTF-8\\n"
    "Content-Transfer-Encoding: 8bit\\n"
    "Plural-Forms: nplurals=2; plural=(n != 1);\\n"

    """)


class Files(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, body):
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(body)
        return path


class Problems(Files):
    # One entry each, and what the check says of it, naming the language.
    CASES = [
        ("a translation that is right", 'msgid "つまり、"\nmsgstr "In other words:"\n', []),
        ("untranslated", 'msgid "つまり、"\nmsgstr ""\n',
         ["en (en.po:13): 「つまり、」 is not translated"]),
        ("fuzzy", '#, fuzzy\nmsgid "つまり、"\nmsgstr "That is:"\n',
         ["en (en.po:14): 「つまり、」 is fuzzy: its Japanese changed; check the translation "
          "and remove the fuzzy mark"]),
        ("a name the Japanese lacks",
         'msgid "{divisor}で割り切ることができません。"\nmsgstr "Not divisible by {n}."\n',
         ["en (en.po:13): 「{divisor}で割り切ることができません。」: {n} in the translation is "
          "not in the Japanese",
          "en (en.po:13): 「{divisor}で割り切ることができません。」: the translation leaves out "
          "{divisor}"]),
        ("a term written where its opposite belongs",
         'msgid "左辺の項{term}が右辺にくると{opposite}になる。"\n'
         'msgstr "The term {term} on the left becomes {term} on the right."\n',
         ["en (en.po:13): 「左辺の項{term}が右辺にくると{opposite}になる。」: the translation "
          "leaves out {opposite}",
          "en (en.po:13): 「左辺の項{term}が右辺にくると{opposite}になる。」: the translation "
          "has {term} twice"]),
        ("one plural form of two",
         'msgid "左のかごに{count}個のｽｲｶは入りません"\n'
         'msgid_plural "左のかごに{count}個のｽｲｶは入りません"\n'
         'msgstr[0] "{count} more watermelon won\'t fit."\n',
         ["en (en.po:13): 「左のかごに{count}個のｽｲｶは入りません」 has 1 plural forms, not 2"]),
        ("a plural with no count",
         'msgid "{number}個"\nmsgid_plural "{number}個"\n'
         'msgstr[0] "{number} piece"\nmsgstr[1] "{number} pieces"\n',
         ["en (en.po:13): 「{number}個」: the plural entry 「{number}個」 has no {count}"]),
        ("a button in its context",
         'msgctxt "button"\nmsgid "黒板を消す"\nmsgstr ""\n',
         ["en (en.po:13): 「黒板を消す」 (button) is not translated"]),
    ]

    def test_each_problem_is_named_with_its_language(self):
        for name, body, wanted in self.CASES:
            with self.subTest(name):
                self.write("en.po", HEADER + body)
                problems = [p for p in translations.problems_of(self.dir)
                            if "msgfmt" not in p]
                self.assertEqual(problems, wanted)

    def test_msgfmt_checks_each_file(self):
        if not shutil.which("msgfmt"):
            self.skipTest("gettext is not installed")
        self.write("en.po", HEADER + 'msgid "つまり、\\n"\nmsgstr "In other words:"\n')
        problems = translations.problems_of(self.dir)
        self.assertEqual(len(problems), 1)
        self.assertTrue(problems[0].startswith("en: msgfmt --check:"), problems[0])

    def test_a_plural_rule_that_is_not_arithmetic_is_refused(self):
        with self.assertRaises(ValueError):
            translations.plural_forms({"Plural-Forms": "nplurals=2; plural=system(n);"})
        self.assertEqual(translations.plural_forms({"Plural-Forms": "nplurals=2; plural=(n > 1);"}),
                         (2, "(n > 1)"))


class Template(Files):
    def keys_program(self, lines):
        """A stand-in for toushiki_message_keys that prints these keys."""
        keys = self.write("keys.txt", "".join("\t".join(line) + "\n" for line in lines))
        program = self.write("keys.py", f"import sys\nsys.stdout.write(open({keys!r}, encoding='utf-8').read())\n")
        wrapper = self.write("keys.sh", f"#!/bin/sh\nexec python3 {program}\n")
        os.chmod(wrapper, 0o755)
        return wrapper

    def test_names_and_comments_are_kept_and_new_texts_named(self):
        self.write("toushiki.pot", HEADER + textwrap.dedent("""\
            #. {term} where it stands, {opposite} with its sign changed.
            #: transposition
            msgid "左辺の項{term}が右辺にくると{opposite}になる。"
            msgstr ""
            """))
        program = self.keys_program([
            ("", "左辺の項{n}が右辺にくると{n}になる。", "移項の意味: message Picture1"),
            ("", "右のかごに{n}個のｽｲｶは入りません", "両辺加減乗除する: message caption"),
            ("", "＜問{n}＞　{eq}", "等式の性質を使って: message board"),
        ])
        text = translations.pot_text(translations.read_keys(program),
                                     translations.parse_po(os.path.join(self.dir, "toushiki.pot")))
        self.assertIn('#. {term} where it stands, {opposite} with its sign changed.\n'
                      '#: 移項の意味: message Picture1\n'
                      'msgid "左辺の項{term}が右辺にくると{opposite}になる。"\n', text)
        self.assertIn('msgid "右のかごに{number}個のｽｲｶは入りません"\n'
                      'msgid_plural "右のかごに{number}個のｽｲｶは入りません"\n', text)
        self.assertIn('msgid "＜問{number}＞　{equation}"\nmsgstr ""\n', text)

    def test_a_changed_japanese_text_keeps_its_translation_as_fuzzy(self):
        if not shutil.which("msgmerge"):
            self.skipTest("gettext is not installed")
        self.write("toushiki.pot", HEADER + 'msgid "よくできました！"\nmsgstr ""\n')
        self.write("en.po", HEADER + 'msgid "よくできました！"\nmsgstr "Well done!"\n')
        program = self.keys_program([("", "よくできました。", "等式の性質を使って: message board")])
        self.assertEqual(translations.pot(program, self.dir, check=True), 1)
        self.assertEqual(translations.pot(program, self.dir, check=False), 0)
        entries = translations.parse_po(os.path.join(self.dir, "en.po"))
        self.assertEqual([(e.msgid, e.msgstr[0], e.fuzzy) for e in entries[1:]],
                         [("よくできました。", "Well done!", True)])
        self.assertEqual(translations.problems_of(self.dir),
                         ["en (en.po:15): 「よくできました。」 is fuzzy: its Japanese changed; "
                          "check the translation and remove the fuzzy mark"])
        self.assertEqual(translations.pot(program, self.dir, check=True), 0)
        # Met somewhere else: the same text to translate, so the template is still current.
        moved = self.keys_program([("", "よくできました。", "移項の意味: message Picture5")])
        self.assertEqual(translations.pot(moved, self.dir, check=True), 0)


if __name__ == "__main__":
    unittest.main()
