#!/usr/bin/env python3
"""Generates the B2MML V0600 class model: the class description and its C++ sources.

    b2mml_generate.py [--schema DIR] [--out DIR] [--check]

--schema  the folder of the published V0600 schema files; by default the first "shared/b2mml/V0600" found
          beside the repository or one of the folders above it, or $ZYVO_B2MML_SCHEMA.
--out     where the generated files go; by default isa95/b2mml/generated of this repository.
--check   writes nothing and fails when the files in --out differ from what the schema gives.

Exit codes: 0 done (or up to date), 1 differences found (--check), 2 error, 77 no schema found.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import description  # noqa: E402
from emit_cpp import Emitter  # noqa: E402
from schema_model import SchemaError, build_model  # noqa: E402

REPOSITORY = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
DESCRIPTION_FILE = "B2mmlV0600.classes"
SKIPPED = 77


def find_schema():
    explicit = os.environ.get("ZYVO_B2MML_SCHEMA")
    if explicit:
        return explicit if os.path.isdir(explicit) else None
    folder = REPOSITORY
    while True:
        candidate = os.path.join(folder, "..", "shared", "b2mml", "V0600")
        if os.path.isfile(os.path.join(candidate, "AllSchemas.xsd")):
            return os.path.normpath(candidate)
        parent = os.path.dirname(folder)
        if parent == folder:
            return None
        folder = parent


def generate(schema_dir):
    classes, includes = build_model(schema_dir)
    text = description.write(classes, includes)
    # The C++ is made from the description as written, so the description is complete by construction.
    classes, includes = description.read(text)
    files = [(DESCRIPTION_FILE, text)]
    files.extend(Emitter(classes, includes).files())
    return files


def main():
    parser = argparse.ArgumentParser(description="Generates the B2MML V0600 class model.")
    parser.add_argument("--schema")
    parser.add_argument("--out", default=os.path.join(REPOSITORY, "isa95", "b2mml", "generated"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    schema_dir = args.schema or find_schema()
    if schema_dir is None or not os.path.isdir(schema_dir):
        print("b2mml_generate: no B2MML V0600 schema folder found; nothing to do")
        return SKIPPED
    try:
        files = generate(schema_dir)
    except (SchemaError, OSError) as error:
        print("b2mml_generate: %s" % error, file=sys.stderr)
        return 2
    wanted = {name for name, _ in files}
    existing = set(os.listdir(args.out)) if os.path.isdir(args.out) else set()
    stale = sorted(existing - wanted)
    if args.check:
        differing = []
        for name, text in files:
            path = os.path.join(args.out, name)
            if not os.path.isfile(path) or open(path, encoding="utf-8", newline="").read() != text:
                differing.append(name)
        if differing or stale:
            for name in differing:
                print("b2mml_generate: %s differs from what the schema gives" % name)
            for name in stale:
                print("b2mml_generate: %s is not generated from the schema" % name)
            return 1
        print("b2mml_generate: %d files up to date with %s" % (len(files), schema_dir))
        return 0
    os.makedirs(args.out, exist_ok=True)
    for name in stale:
        os.remove(os.path.join(args.out, name))
    for name, text in files:
        path = os.path.join(args.out, name)
        if os.path.isfile(path) and open(path, encoding="utf-8", newline="").read() == text:
            continue
        with open(path, "w", encoding="utf-8", newline="") as out:
            out.write(text)
    print("b2mml_generate: wrote %d files to %s" % (len(files), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
