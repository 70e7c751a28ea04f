#!/usr/bin/env python3
"""Collects the class member lists written in Markdown design notes into the golden file of the member test.

Usage: extract_member_tables.py NOTES.md... > member-tables.txt

Three written forms are understood: a class name in backticks on a line of its own followed by a table of its
members ("Member" or "property" column, a type column, optionally XML and JSON-key columns); a table with one
class per row ("Class | Members"); and a bullet or sentence "`Class`: `Member` (type), `Member` (type), ...".
Each member becomes one line: name, position, shape (single or list), type, XML kind and JSON key, "-" where
the notes do not say.
"""

import re
import sys

CLASS_NAME = r"[A-Z][A-Za-z0-9]*(?:Type|DataArea)"
RECORD_MEMBERS = [
    ("EntryID", "single", "IdentifierType"),
    ("ObjectType", "single", "RecordObjectTypeType"),
    ("TimeStamp", "single", "DateTimeType"),
    ("ExternalReference", "single", "IdentifierType"),
    ("Description", "list", "DescriptionType"),
]


def split_top(text, separators):
    """Splits at separators that are outside parentheses and quotes."""
    parts, depth, quote, current, i = [], 0, False, "", 0
    while i < len(text):
        ch = text[i]
        if ch == '"':
            quote = not quote
        elif not quote and ch == "(":
            depth += 1
        elif not quote and ch == ")":
            depth -= 1
        if depth == 0 and not quote:
            hit = next((s for s in separators if text.startswith(s, i)), None)
            if hit is not None:
                parts.append(current)
                current = ""
                i += len(hit)
                continue
        current += ch
        i += 1
    parts.append(current)
    return parts


def parse_type(desc):
    """(shape, type, xml kind, key) of a member description such as "list of `DescriptionType`"."""
    desc = desc.strip()
    pieces = split_top(desc, [";"])
    primary = pieces[0].strip()
    notes = " ".join(pieces[1:])
    key = "-"
    m = re.search(r',\s*"([^"]*)"\s*$', primary)
    if m:
        key = m.group(1)
        primary = primary[: m.start()]
    primary_head = split_top(primary, [","])[0].strip()
    lowered = primary_head.lower()
    shape = "list" if re.match(r"(list|array|choice)\b", lowered) or lowered.startswith("items of") else "single"
    names = re.findall(r"`(%s)`" % CLASS_NAME, primary_head)
    if "any class" in lowered or lowered.startswith("choice") and len(names) > 1:
        type_name = "item"
        shape = "list"
    elif names:
        type_name = names[0]
    elif "foreign" in lowered:
        type_name = "foreign"
    elif "text" in lowered or "string" in lowered:
        type_name = "text"
    elif "bool" in lowered:
        type_name = "boolean"
    elif "decimal" in lowered:
        type_name = "decimal"
    elif "date" in lowered:
        type_name = "datetime"
    else:
        type_name = "-"
    if type_name == "TransResponseCodeType":
        type_name = "code"
    xml = "-"
    everything = re.sub(r"`[^`]*`", "", primary + " " + notes).lower()
    if "presence flag" in everything:
        xml = "flag"
    elif "text content" in everything:
        xml = "mixed" if shape == "list" else "text"
    elif "attribute" in everything:
        xml = "attribute"
    return shape, type_name, xml, key


def xml_kind(cell):
    cell = cell.strip().lower()
    if not cell:
        return "-"
    if cell.startswith("attribute"):
        return "attribute"
    if "presence flag" in cell:
        return "flag"
    if cell.startswith("text content"):
        return "text"
    if cell.startswith("repeated element"):
        return "repeated"
    if cell.startswith("foreign"):
        return "any"
    if cell.startswith("element"):
        return "element"
    return "-"


def table_rows(lines, start):
    """The cells of the Markdown table that begins at lines[start], and the index after it."""
    rows = []
    i = start
    while i < len(lines) and lines[i].startswith("|"):
        cells = [c.strip() for c in lines[i].strip().strip("|").split("|")]
        if not all(re.fullmatch(r":?-+:?", c) for c in cells):
            rows.append(cells)
        i += 1
    return rows, i


def member_table(rows, class_name):
    header = [h.lower() for h in rows[0]]
    name_col = next((i for i, h in enumerate(header) if h in ("member", "property")), None)
    type_col = next((i for i, h in enumerate(header) if h == "type"), None)
    if name_col is None or type_col is None:
        return None
    xml_col = next((i for i, h in enumerate(header) if h == "xml"), None)
    key_col = next((i for i, h in enumerate(header) if h == "json key"), None)
    members = []
    for cells in rows[1:]:
        m = re.fullmatch(r"`([A-Za-z0-9]+)`", cells[name_col])
        if not m:
            return None
        name = m.group(1)
        shape, type_name, _, key = parse_type(cells[type_col])
        xml = xml_kind(cells[xml_col]) if xml_col is not None else "-"
        if key_col is not None:
            km = re.search(r'"([^"]*)"', cells[key_col])
            if km:
                key = km.group(1)
            elif "lower case" in cells[key_col]:
                key = name.lower()
        members.append((name, shape, type_name, xml, key))
    return members


def member_list(text):
    """Members of "`A` (type), `B` (type), ..." up to the end of the list."""
    text = text.strip()
    members = []
    keys = None
    head = split_top(text, [";", ". "])
    rest = text[len(head[0]):]
    km = re.match(r'\s*;\s*keys\s+((?:"[^"]*"(?:,\s*)?)+)', rest)
    if km:
        keys = re.findall(r'"([^"]*)"', km.group(1))
    body = head[0].strip().rstrip(".")
    if body.startswith("the five record members"):
        members.extend((n, s, t, "-", "-") for n, s, t in RECORD_MEMBERS)
        body = body[len("the five record members"):].lstrip(", ")
    for item in split_top(body, [", ", " and "]):
        item = item.strip()
        if not item:
            continue
        m = re.fullmatch(r"`([A-Za-z][A-Za-z0-9]*)`(?:\s*\((.*)\))?", item, re.S)
        if not m:
            return None
        name, desc = m.group(1), m.group(2)
        if re.fullmatch(CLASS_NAME, name) and desc is None and not members:
            return None
        if desc is None:
            members.append((name, "-", "-", "-", "-"))
        else:
            members.append((name,) + parse_type(desc))
    if keys is not None and len(keys) == len(members):
        members = [(n, s, t, x, k) for (n, s, t, x, _), k in zip(members, keys)]
    return members or None


def sentences_with_classes(text):
    """(class, member text) for every "`Class` ...: members" in a bullet or paragraph."""
    found = []
    keyed = re.match(r"\s*`(%s)`:.*?(?:with their JSON keys:|Properties in order:)\s*(.*)$" % CLASS_NAME, text, re.S)
    if keyed:
        body = re.sub(r"^the attributes\s+", "", keyed.group(2))
        body = re.sub(r"\(strings?\)", "", body).replace("the simple content ", "")
        members = member_list(body)
        if members:
            found.append((keyed.group(1), members))
            return found
    for sentence in split_top(text, [". "]):
        m = re.match(r"\s*`(%s)`(?:\s*\([^)]*\))?:\s*(.*)$" % CLASS_NAME, sentence, re.S)
        if not m:
            continue
        body = m.group(2)
        pm = re.search(r"properties in order:?\s*", body, re.I)
        if pm:
            body = body[pm.end():]
            body = re.sub(r"^the attributes\s+", "", body)
            body = re.sub(r"\(strings?\)", "", body)
            body = body.replace("the simple content ", "")
        elif re.search(r"JSON keys:\s*", body):
            body = body[re.search(r"JSON keys:\s*", body).end():]
        elif not body.startswith("`") and not body.startswith("the five record members"):
            continue
        members = member_list(body + ". ")
        if members:
            found.append((m.group(1), members))
    return found


def extract(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        heading = re.match(r"`(%s)`(?:\s*\(.*\))?(?::|\.\s.*)?\s*$" % CLASS_NAME, line.strip())
        if heading and not line.startswith("|") and not line.startswith("-"):
            j = i + 1
            while j < len(lines) and not lines[j].strip():
                j += 1
            if j < len(lines) and lines[j].startswith("|"):
                rows, end = table_rows(lines, j)
                members = member_table(rows, heading.group(1))
                if members:
                    out.append((heading.group(1), members))
                i = end
                continue
        if line.startswith("| Class | Members |"):
            rows, end = table_rows(lines, i)
            for cells in rows[1:]:
                cm = re.fullmatch(r"`(%s)`" % CLASS_NAME, cells[0])
                members = member_list(cells[1] + ". ") if cm else None
                if members:
                    out.append((cm.group(1), members))
            i = end
            continue
        if line.startswith("- `"):
            text = line[2:]
            j = i + 1
            while j < len(lines) and lines[j].startswith("  "):
                text += " " + lines[j].strip()
                j += 1
            out.extend(sentences_with_classes(text))
            i = j
            continue
        i += 1
    return out


def main(paths):
    print("# Class member lists of the design notes: position, name, shape, type, XML kind, JSON key.")
    print("# Generated by tests/tools/extract_member_tables.py; \"-\" where the notes do not say.")
    seen = set()
    for path in paths:
        for class_name, members in extract(path):
            block = ["class " + class_name]
            for index, (name, shape, type_name, xml, key) in enumerate(members):
                block.append("\t".join([str(index), name, shape, type_name, xml, key]))
            text = "\n".join(block)
            if text not in seen:
                seen.add(text)
                print(text)


if __name__ == "__main__":
    main(sys.argv[1:])
