#!/usr/bin/env python3
"""Generates src/scanner/normalize/confusables_table.inc.

The look-alike (confusables) table and the one-byte transliteration table of
the normaliser are written down in a markdown design document as tables of
code points by target, plus two rules stated in prose: the fullwidth ASCII
range and the Mathematical Alphanumeric Symbols block. This script reads that
markdown (its path is the first argument), rebuilds every row, checks the row
counts the document states, and writes the C++ tables as sorted arrays.

Usage: gen_confusables.py DOC.md [OUTPUT.inc]

The mathematical block is expanded with Python's unicodedata character names
(MATHEMATICAL BOLD CAPITAL A, ...); the block's letters have been stable
since Unicode 5.0, so any recent Python gives the same rows.
"""

import pathlib
import re
import sys
import unicodedata

CONFUSABLE_MARKER = "*Confusables table (`confusable_to_ascii`).*"
TRANSLIT_MARKER = "*Transliteration table (`transliterate_to_latin`).*"
SECTION_END = "**Interfaces**"

MATH_FIRST, MATH_LAST = 0x1D400, 0x1D7FF


def fail(msg):
    sys.exit(f"gen_confusables: {msg}")


def section(text, start_marker, end_marker):
    start = text.find(start_marker)
    if start < 0:
        fail(f"marker not found: {start_marker}")
    end = text.find(end_marker, start + len(start_marker))
    if end < 0:
        fail(f"end marker not found after {start_marker}: {end_marker}")
    return text[start:end]


def stated_count(sec, pattern, what):
    m = re.search(pattern, sec)
    if not m:
        fail(f"the document does not state the {what}")
    return int(m.group(1).replace(",", ""))


def parse_target(cell):
    """A target cell: `space`, `DQ` or one character in double quotes."""
    cell = cell.strip()
    if cell == "space":
        return " "
    if cell == "DQ":
        return '"'
    if len(cell) >= 3 and cell[0] == '"' and cell[-1] == '"':
        inner = cell[1:-1]
        if len(inner) == 1:
            return inner
    fail(f"unreadable target cell: {cell!r}")


def parse_sources(cell):
    """Code points in hex, separated by spaces; `a-b` is an inclusive range."""
    points = []
    for tok in cell.split():
        if "-" in tok:
            lo, hi = tok.split("-")
            lo, hi = int(lo, 16), int(hi, 16)
            if hi < lo:
                fail(f"reversed range {tok}")
            points.extend(range(lo, hi + 1))
        else:
            points.append(int(tok, 16))
    return points


def table_rows(sec, header_re, row_re):
    lines = sec.splitlines()
    for i, line in enumerate(lines):
        if re.match(header_re, line.strip()):
            break
    else:
        fail(f"table header not found: {header_re}")
    rows = []
    for line in lines[i + 2:]:  # skip the header and the |---| line
        line = line.strip()
        if not line.startswith("|"):
            break
        m = re.match(row_re, line)
        if not m:
            fail(f"unreadable table row: {line!r}")
        rows.append(m.groups())
    return rows


def add(mapping, cp, target, origin):
    if cp in mapping:
        fail(f"U+{cp:04X} appears twice ({origin})")
    mapping[cp] = target


def other_confusables(sec):
    rows = table_rows(
        sec,
        r"^\|\s*target\s*\|\s*count\s*\|\s*source code points\s*\|$",
        r"^\|\s*(.+?)\s*\|\s*(\d+)\s*\|\s*([0-9A-Fa-f \-]+?)\s*\|$",
    )
    mapping = {}
    for target_cell, count, sources in rows:
        target = parse_target(target_cell)
        points = parse_sources(sources)
        if len(points) != int(count):
            fail(f"row {target_cell}: states {count} code points, lists {len(points)}")
        for cp in points:
            add(mapping, cp, target, f"target {target_cell}")
    return mapping


def greek_rule(sec):
    """Reads the styled Greek letters' targets from the block's prose rule."""
    m = re.search(
        r"capital (.+?); small (.+?); the rho symbol \"(.)\"; "
        r"bold capital digamma \(U\+([0-9A-F]+)\) \"(.)\"",
        sec,
    )
    if not m:
        fail("the Greek rule of the mathematical block is not where expected")
    capital, small, rho_symbol, digamma_cp, digamma = m.groups()

    def pairs(listing):
        out = {}
        for name, target in re.findall(r"([A-Za-z]+) \"(.)\"", listing):
            out[name.upper()] = target
        return out

    return pairs(capital), pairs(small), rho_symbol, int(digamma_cp, 16), digamma


DIGITS = ["ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"]


def math_block(sec):
    greek_capital, greek_small, rho_symbol, digamma_cp, digamma = greek_rule(sec)
    greek_styles = {"BOLD", "ITALIC", "BOLD ITALIC", "SANS-SERIF BOLD", "SANS-SERIF BOLD ITALIC"}
    mapping = {}
    for cp in range(MATH_FIRST, MATH_LAST + 1):
        name = unicodedata.name(chr(cp), "")
        if not name.startswith("MATHEMATICAL "):
            continue
        rest = name[len("MATHEMATICAL "):]
        target = None
        latin = re.fullmatch(r"(?:(.+) )?(CAPITAL|SMALL) ([A-Z])", rest)
        digit = re.fullmatch(r"(?:(.+) )?DIGIT ([A-Z]+)", rest)
        greek = re.fullmatch(r"(.+) (CAPITAL|SMALL) ([A-Z]+)", rest)
        if cp == digamma_cp:
            target = digamma
        elif latin:
            _, case, letter = latin.groups()
            if case == "CAPITAL":
                target = "l" if letter == "I" else letter
            else:
                target = None if letter == "M" else letter.lower()
        elif digit:
            value = DIGITS.index(digit.group(2))
            target = {0: "O", 1: "l"}.get(value, str(value))
        elif rest.endswith("SMALL DOTLESS I"):
            target = "i"
        elif rest.endswith("RHO SYMBOL"):
            target = rho_symbol
        elif greek and greek.group(1) in greek_styles:
            style, case, letter = greek.groups()
            table = greek_capital if case == "CAPITAL" else greek_small
            target = table.get(letter)
        if target is not None:
            add(mapping, cp, target, "mathematical block")
    return mapping


def transliterations(sec):
    mapping = {}
    m = re.search(
        r"fullwidth forms U\+([0-9A-F]+)-U\+([0-9A-F]+) map to the ASCII character "
        r"0x([0-9A-F]+) lower \((\d+) rows",
        sec,
    )
    if not m:
        fail("the fullwidth rule is not where expected")
    lo, hi, delta, count = int(m.group(1), 16), int(m.group(2), 16), int(m.group(3), 16), int(m.group(4))
    for cp in range(lo, hi + 1):
        add(mapping, cp, chr(cp - delta), "fullwidth rule")
    if hi - lo + 1 != count:
        fail(f"fullwidth rule states {count} rows, covers {hi - lo + 1}")
    rows = table_rows(
        sec,
        r"^\|\s*target byte\s*\|\s*source code points\s*\|$",
        r"^\|\s*(.+?)\s*\|\s*([0-9A-Fa-f \-]+?)\s*\|$",
    )
    other = 0
    for target_cell, sources in rows:
        target = parse_target(target_cell)
        for cp in parse_sources(sources):
            add(mapping, cp, target, f"target byte {target_cell}")
            other += 1
    stated_other = stated_count(sec, r"The other ([\d,]+) rows:", "number of other transliteration rows")
    if other != stated_other:
        fail(f"transliteration table states {stated_other} other rows, lists {other}")
    return mapping


def cpp_char(target):
    return f"0x{ord(target):02X}"


def render(confusables, translit):
    out = [
        "// Generated by scripts/gen_confusables.py; do not edit by hand.",
        "// Rows are sorted by code point for binary search.",
        "",
        f"inline constexpr ConfusableRow kConfusableRows[{len(confusables)}] = {{",
    ]
    for cp in sorted(confusables):
        out.append(f"    {{0x{cp:05X}, {cpp_char(confusables[cp])}}},")
    out += ["};", "", f"inline constexpr TransliterationRow kTransliterationRows[{len(translit)}] = {{"]
    for cp in sorted(translit):
        out.append(f"    {{0x{cp:05X}, {cpp_char(translit[cp])}}},")
    out += ["};", ""]
    return "\n".join(out)


def main():
    if len(sys.argv) not in (2, 3):
        fail("usage: gen_confusables.py DOC.md [OUTPUT.inc]")
    text = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")
    repo = pathlib.Path(__file__).resolve().parent.parent
    output = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else repo / "src/scanner/normalize/confusables_table.inc"

    conf_sec = section(text, CONFUSABLE_MARKER, TRANSLIT_MARKER)
    tr_sec = section(text, TRANSLIT_MARKER, SECTION_END)

    other = other_confusables(conf_sec)
    math = math_block(conf_sec)
    stated_math = stated_count(conf_sec, r"holds ([\d,]+) rows by this rule", "mathematical block row count")
    stated_other = stated_count(conf_sec, r"The other ([\d,]+) rows, by target", "other confusable row count")
    stated_total = stated_count(conf_sec, r"([\d,]+) rows, \d+ distinct targets", "confusable row count")
    stated_targets = stated_count(conf_sec, r"rows, (\d+) distinct targets", "distinct target count")
    if len(math) != stated_math:
        fail(f"mathematical block: {len(math)} rows, the document states {stated_math}")
    if len(other) != stated_other:
        fail(f"other confusables: {len(other)} rows, the document states {stated_other}")
    confusables = dict(other)
    for cp, target in math.items():
        add(confusables, cp, target, "mathematical block")
    if len(confusables) != stated_total:
        fail(f"confusables: {len(confusables)} rows, the document states {stated_total}")
    targets = set(confusables.values())
    if len(targets) != stated_targets:
        fail(f"confusables: {len(targets)} distinct targets, the document states {stated_targets}")
    if any(ord(t) > 0xFF for t in targets):
        fail("a confusable target lies outside Latin-1")

    translit = transliterations(tr_sec)
    stated_tr = stated_count(tr_sec, r"one byte; ([\d,]+) rows", "transliteration row count")
    if len(translit) != stated_tr:
        fail(f"transliteration: {len(translit)} rows, the document states {stated_tr}")
    if any(ord(t) > 0x7F for t in translit.values()):
        fail("a transliteration target is not ASCII")

    output.write_text(render(confusables, translit), encoding="utf-8")
    print(f"wrote {output}: {len(confusables)} confusable rows, {len(translit)} transliteration rows")


if __name__ == "__main__":
    main()
