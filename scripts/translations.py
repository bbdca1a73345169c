#!/usr/bin/env python3
"""The lessons' translations, kept as gettext PO files (core/reading/po/<tag>.po).

  translations.py table PO_DIR OUT      the core's table as C++, made at build time
  translations.py check PO_DIR          every entry translated, none fuzzy, placeholders by name,
                                        msgfmt --check where gettext is installed
  translations.py pot KEYS PO_DIR [--check]
                                        the template from the core's texts (KEYS: the program
                                        toushiki_message_keys, which prints them), then msgmerge
                                        of every PO file, which marks an entry whose Japanese
                                        changed fuzzy instead of dropping it; --check only says
                                        whether the template holds every text and no other

A placeholder is a name in braces, {count} or {equation}. {equation} stands for an equation;
every other name for a number or a term. A translation holds the same names as its Japanese,
each once, in any order. A plural entry's number is {count}.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

PLACEHOLDER = re.compile(r"\{([a-z]+)\}")
EQUATION_NAME = "equation"
COUNT_NAME = "count"
# What a Plural-Forms expression may hold, so that it can be compiled as C++ as it stands.
PLURAL_EXPRESSION = re.compile(r"^[n0-9\s()!=<>&|?:%+\-*/]+$")


class Entry:
    def __init__(self):
        self.comments = []  # as written, "#." and "# " lines
        self.flags = set()
        self.context = None
        self.msgid = None
        self.msgid_plural = None
        self.msgstr = {}  # form index -> text
        self.line = 0
        self.obsolete = False

    @property
    def fuzzy(self):
        return "fuzzy" in self.flags

    def translated(self):
        return bool(self.msgstr) and all(self.msgstr.values())


def unquote(text):
    text = text.strip()
    if not (text.startswith('"') and text.endswith('"')):
        raise ValueError("not a quoted string: " + text)
    out = []
    i = 1
    while i < len(text) - 1:
        c = text[i]
        if c == "\\":
            i += 1
            out.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(text[i], text[i]))
        else:
            out.append(c)
        i += 1
    return "".join(out)


def parse_po(path):
    """The entries of a PO file, its header entry first."""
    entries = []
    entry = Entry()
    field = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")

    def finish():
        nonlocal entry
        if entry.msgid is not None and not entry.obsolete:
            entries.append(entry)
        entry = Entry()

    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        if not line:
            continue
        if line.startswith("#~"):
            entry.obsolete = True
            continue
        if line.startswith("#"):
            if entry.msgid is not None:
                finish()
            if line.startswith("#,"):
                entry.flags.update(f.strip() for f in line[2:].split(","))
            else:
                entry.comments.append(line)
            continue
        keyword, _, rest = line.partition(" ")
        if line.startswith('"'):
            value = unquote(line)
            if field == "msgctxt":
                entry.context += value
            elif field == "msgid":
                entry.msgid += value
            elif field == "msgid_plural":
                entry.msgid_plural += value
            elif field is not None:
                entry.msgstr[field] += value
            continue
        if keyword in ("msgctxt", "msgid") and entry.msgid is not None:
            finish()
        if keyword == "msgctxt":
            entry.context = unquote(rest)
            entry.line = entry.line or number
            field = "msgctxt"
        elif keyword == "msgid":
            entry.msgid = unquote(rest)
            entry.line = entry.line or number
            field = "msgid"
        elif keyword == "msgid_plural":
            entry.msgid_plural = unquote(rest)
            field = "msgid_plural"
        elif keyword == "msgstr":
            entry.msgstr[0] = unquote(rest)
            field = 0
        elif keyword.startswith("msgstr["):
            index = int(keyword[len("msgstr[") : -1])
            entry.msgstr[index] = unquote(rest)
            field = index
        else:
            raise ValueError(f"{path}:{number}: cannot read: {raw}")
    finish()
    return entries


def header_fields(entries):
    fields = {}
    if entries and entries[0].msgid == "":
        for line in entries[0].msgstr.get(0, "").split("\n"):
            name, _, value = line.partition(":")
            if name:
                fields[name.strip()] = value.strip()
    return fields


def plural_forms(fields):
    """(nplurals, expression) of a Plural-Forms header."""
    match = re.match(r"nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?);?\s*$",
                     fields.get("Plural-Forms", ""))
    if not match:
        raise ValueError("no Plural-Forms header")
    expression = match.group(2)
    if not PLURAL_EXPRESSION.match(expression):
        raise ValueError("a Plural-Forms expression that is not arithmetic on n: " + expression)
    return int(match.group(1)), expression


def names(text):
    return PLACEHOLDER.findall(text)


def quoted(text):
    return "「" + text + "」"


def entry_name(entry):
    return quoted(entry.msgid) + (f" ({entry.context})" if entry.context else "")


def placeholder_faults(entry):
    """What is wrong with the placeholders of an entry's translations: a name the Japanese
    lacks, a name left out, or a name written twice, each named."""
    wanted = names(entry.msgid)
    faults = []
    if len(set(wanted)) != len(wanted):
        faults.append(f"the Japanese {quoted(entry.msgid)} uses a placeholder name twice")
    if entry.msgid_plural is not None and COUNT_NAME not in wanted:
        faults.append(f"the plural entry {quoted(entry.msgid)} has no {{{COUNT_NAME}}}")
    for index, text in sorted(entry.msgstr.items()):
        if not text:
            continue
        found = names(text)
        form = f" (form {index})" if entry.msgid_plural is not None else ""
        for name in sorted(set(found) - set(wanted)):
            faults.append(f"{{{name}}} in the translation{form} is not in the Japanese")
        for name in sorted(set(wanted) - set(found)):
            faults.append(f"the translation{form} leaves out {{{name}}}")
        for name in sorted({n for n in found if found.count(n) > 1}):
            faults.append(f"the translation{form} has {{{name}}} twice")
    return faults


def po_files(po_dir):
    return sorted(name for name in os.listdir(po_dir) if name.endswith(".po"))


def tag_of(file_name):
    return file_name[: -len(".po")]


def problems_of(po_dir):
    """Every problem of every PO file, each naming its language and entry."""
    problems = []
    for name in po_files(po_dir):
        tag = tag_of(name)
        path = os.path.join(po_dir, name)
        entries = parse_po(path)
        try:
            nplurals, _ = plural_forms(header_fields(entries))
        except ValueError as error:
            problems.append(f"{tag}: {error}")
            continue
        for entry in entries[1:]:
            where = f"{tag} ({name}:{entry.line}): {entry_name(entry)}"
            if entry.fuzzy:
                problems.append(f"{where} is fuzzy: its Japanese changed; check the translation "
                                "and remove the fuzzy mark")
            elif not entry.translated():
                problems.append(f"{where} is not translated")
            if entry.msgid_plural is not None and len(entry.msgstr) != nplurals:
                problems.append(f"{where} has {len(entry.msgstr)} plural forms, not {nplurals}")
            for fault in placeholder_faults(entry):
                problems.append(f"{where}: {fault}")
        msgfmt = shutil.which("msgfmt")
        if msgfmt:
            run = subprocess.run([msgfmt, "--check", "-o", os.devnull, path],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{tag}: msgfmt --check: {run.stderr.strip()}")
    return problems


def cxx_string(text):
    out = ['"']
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def table(po_dir, out_path):
    """The core's table as C++: each language's entries, its plural rule, and the problems."""
    lines = [
        "// Made by scripts/translations.py from core/reading/po/*.po at build time: edit those.",
        "// clang-format off",
    ]
    files = []
    for name in po_files(po_dir):
        tag = tag_of(name)
        entries = parse_po(os.path.join(po_dir, name))
        nplurals, expression = plural_forms(header_fields(entries))
        symbol = "kPo_" + re.sub(r"[^A-Za-z0-9]", "_", tag)
        lines.append(f"inline constexpr PoEntry {symbol}[]{{")
        for entry in entries[1:]:
            forms = [entry.msgstr.get(i, "") for i in range(max(len(entry.msgstr), 1))]
            faulty = bool(placeholder_faults(entry))
            lines.append(
                "    {%s, %s, %s, %s, %s, {%s}}," % (
                    cxx_string(entry.context or ""), cxx_string(entry.msgid),
                    "true" if entry.msgid_plural is not None else "false",
                    "true" if entry.fuzzy else "false", "true" if faulty else "false",
                    ", ".join(cxx_string(f) for f in forms)))
        lines.append("};")
        files.append(
            f"    {{{cxx_string(tag)}, {nplurals}, "
            f"[]([[maybe_unused]] unsigned long n) -> unsigned long {{ return {expression}; }}, "
            f"{symbol}}},")
    lines.append("inline constexpr PoFile kPoFiles[]{")
    lines += files
    lines.append("};")
    lines.append("// clang-format on")
    text = "\n".join(lines) + "\n"
    old = None
    if os.path.exists(out_path):
        with open(out_path, encoding="utf-8") as f:
            old = f.read()
    if old != text:  # an unchanged table leaves the program unbuilt
        with open(out_path, "w", encoding="utf-8") as f:
            f.write(text)


def anonymous(msgid):
    """A Japanese text with its placeholders as the core's keys write them: {eq} for an
    equation, {n} for a number or term."""
    return PLACEHOLDER.sub(lambda m: "{eq}" if m.group(1) == EQUATION_NAME else "{n}", msgid)


def read_keys(program):
    """The core's keys as the program prints them: (context, key, where), one a line,
    separated by tabs."""
    run = subprocess.run([program], capture_output=True, text=True, encoding="utf-8", check=True)
    keys = []
    for line in run.stdout.split("\n"):
        if line:
            context, key, where = line.split("\t")
            keys.append((context, key, where))
    return keys


def named(key):
    """A key's placeholders given names, for a text that no entry had yet."""
    counter = {"n": 0, "eq": 0}

    def name(match):
        kind = match.group(1)
        counter[kind] += 1
        base = EQUATION_NAME if kind == "eq" else "number"
        return "{" + base + ("" if counter[kind] == 1 else str(counter[kind])) + "}"

    return re.sub(r"\{(n|eq)\}", name, key)


def po_quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def pot_text(keys, old_entries):
    """The template: the core's keys in the order found, each with the name its placeholders
    had in the old template, its extracted comments, and its plural form."""
    old = {(e.context or "", anonymous(e.msgid)): e for e in old_entries[1:]}
    header = old_entries[0] if old_entries and old_entries[0].msgid == "" else None
    out = []
    if header:
        out += [c for c in header.comments]
        out.append('msgid ""')
        out.append('msgstr ""')
        for line in header.msgstr[0].split("\n"):
            if line:
                out.append(po_quote(line + "\n"))
        out.append("")
    seen = set()
    for context, key, where in keys:
        if (context, key) in seen:
            continue
        seen.add((context, key))
        entry = old.get((context, key))
        msgid = entry.msgid if entry else named(key)
        plural = entry.msgid_plural is not None if entry else "{n}個" in key
        comments = [c for c in entry.comments if c.startswith("#.")] if entry else []
        out += comments
        out.append("#: " + where)
        if context:
            out.append("msgctxt " + po_quote(context))
        out.append("msgid " + po_quote(msgid))
        if plural:
            out.append("msgid_plural " + po_quote(msgid))
            out += ['msgstr[0] ""', 'msgstr[1] ""']
        else:
            out.append('msgstr ""')
        out.append("")
    return "\n".join(out)


def pot(keys_path, po_dir, check):
    pot_path = os.path.join(po_dir, "toushiki.pot")
    old = parse_po(pot_path) if os.path.exists(pot_path) else []
    text = pot_text(read_keys(keys_path), old)
    current = ""
    if os.path.exists(pot_path):
        with open(pot_path, encoding="utf-8") as f:
            current = f.read()
    if check:
        # The texts, their contexts and plural forms; not where each was met, which other
        # screens' changes move without changing what a translator translates.
        def texts(po_text):
            with tempfile.NamedTemporaryFile("w", suffix=".pot", encoding="utf-8",
                                             delete=False) as f:
                f.write(po_text)
            try:
                return sorted((e.context or "", e.msgid, e.msgid_plural is not None)
                              for e in parse_po(f.name)[1:])
            finally:
                os.unlink(f.name)

        if texts(text) != texts(current):
            print(f"{pot_path} is not current: run cmake --build --preset core --target "
                  "translations-pot", file=sys.stderr)
            return 1
        return 0
    with open(pot_path, "w", encoding="utf-8") as f:
        f.write(text)
    msgmerge = shutil.which("msgmerge")
    if not msgmerge:
        print("msgmerge is not installed: the PO files were not updated", file=sys.stderr)
        return 1
    for name in po_files(po_dir):
        subprocess.run([msgmerge, "--quiet", "--update", "--backup=none", "--no-wrap",
                        os.path.join(po_dir, name), pot_path], check=True)
    return 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "table":
        table(argv[2], argv[3])
        return 0
    if len(argv) == 3 and argv[1] == "check":
        problems = problems_of(argv[2])
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    if len(argv) in (4, 5) and argv[1] == "pot":
        return pot(argv[2], argv[3], argv[4:] == ["--check"])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
