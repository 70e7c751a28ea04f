"""The class description: a plain-text form of the class model, written from the schema and read back to
produce the C++ sources, so that the committed description is all the C++ depends on.

    area <Area> includes <Area> <Area> ...
    class <Name>  kind=<Kind>  area=<Area>  [base=<Base>]  [root=<Element>]  [anonymous]
        <member kind>  <Name>  <value>  key=<json key>  [xml=<name>] [item=<name>] [xmltype=<type>]
                       [nillable] [order=<n>] [flag=<Name>] [choice=<Element>:<Class>,...]

Fields are separated by tabs. <value> is a class name or one of text, boolean, decimal, datetime, code, item,
foreign.
"""

from schema_model import Member, SchemaClass, SchemaError

PRIMITIVES = ("text", "boolean", "decimal", "datetime", "code", "item", "foreign")
HEADER = "# B2MML V0600 class description. Generated from the schema files by generator/b2mml_generate.py."


def write(classes, includes):
    lines = [HEADER]
    for area in sorted(includes):
        lines.append("\t".join(["area", area, "includes"] + includes[area]))
    for c in classes:
        fields = ["class", c.name, "kind=" + c.kind, "area=" + c.area]
        if c.base:
            fields.append("base=" + c.base)
        if c.root:
            fields.append("root=" + c.root)
        if c.anonymous:
            fields.append("anonymous")
        lines.append("\t".join(fields))
        for m in c.members:
            value = m.type if m.value == "object" else m.value
            fields = ["", m.kind, m.name, value, "key=" + m.json]
            if m.xml_name and m.xml_name != m.name:
                fields.append("xml=" + m.xml_name)
            if m.xml_item:
                fields.append("item=" + m.xml_item)
            if m.xml_type:
                fields.append("xmltype=" + m.xml_type)
            if m.nillable:
                fields.append("nillable")
            if m.order is not None:
                fields.append("order=%d" % m.order)
            if m.flag:
                fields.append("flag=" + m.flag)
            if m.choices:
                fields.append("choice=" + ",".join("%s:%s" % pair for pair in m.choices))
            lines.append("\t".join(fields))
    return "\n".join(lines) + "\n"


def read(text):
    classes = []
    includes = {}
    current = None
    for number, line in enumerate(text.split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if fields[0] == "area":
            includes[fields[1]] = fields[3:]
        elif fields[0] == "class":
            options = dict(f.split("=", 1) if "=" in f else (f, True) for f in fields[2:])
            current = SchemaClass(fields[1], options["area"], options.get("anonymous", False))
            current.kind = options["kind"]
            current.base = options.get("base")
            current.root = options.get("root")
            classes.append(current)
        elif fields[0] == "" and current is not None:
            kind, name, value = fields[1], fields[2], fields[3]
            options = dict(f.split("=", 1) if "=" in f else (f, True) for f in fields[4:])
            if value in PRIMITIVES:
                m = Member(name, kind, value)
            elif kind == "choice" or kind in ("element", "repeated", "wrapped"):
                m = Member(name, kind, "object", value)
            else:
                raise SchemaError("line %d: bad member value %s" % (number, value))
            m.json = options["key"]
            if kind in ("element", "repeated", "wrapped", "attribute"):
                m.xml_name = options.get("xml", name)
            m.xml_item = options.get("item")
            m.xml_type = options.get("xmltype")
            m.nillable = "nillable" in options
            m.order = int(options["order"]) if "order" in options else None
            m.flag = options.get("flag")
            if "choice" in options:
                m.choices = [tuple(pair.split(":")) for pair in options["choice"].split(",")]
                if m.value == "object" and value not in PRIMITIVES:
                    m.type = value
            current.members.append(m)
        else:
            raise SchemaError("line %d of the class description is not understood" % number)
    by_name = {c.name: c for c in classes}
    for c in classes:
        base = c.base
        while base is not None:
            by_name[base].derived.append(c.name)
            base = by_name[base].base
    return classes, includes
