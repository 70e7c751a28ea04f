"""Reads the B2MML V0600 schema files and turns them into the class model of the data model.

The rules: one class per complex type (anonymous types take the enclosing class name followed by the element
name); elements first in schema order, then attributes, then simple or mixed text content; a type whose only
content is one repeated element is not a class of its own but makes every element of that type a wrapped list;
optional booleans and response codes get a presence flag; a member named like its class, or the second element
of a name already used, takes the suffix "1"; types that nothing can reach are left out.
"""

import os
import re
import xml.etree.ElementTree as ET

XS = "http://www.w3.org/2001/XMLSchema"
TARGET_NS = "http://www.mesa.org/xml/B2MML-V0600"
ENTRY_FILE = "AllSchemas.xsd"

VERBS = ["Get", "Show", "Process", "Acknowledge", "Change", "Respond", "Cancel", "Sync"]

# XML data types that map to text.
TEXT_TYPES = {"string", "normalizedString", "token", "anyURI", "language", "duration", "NMTOKEN", "Name", "ID"}

# The one derived, read-only member of the family: computed by hand-written code, written but never read.
DERIVED_MEMBERS = {
    "AcknowledgeWorkAlertType": [("actionCode", "versionID")],
}


class SchemaError(Exception):
    pass


def q(tag):
    return "{%s}%s" % (XS, tag)


class Member:
    def __init__(self, name, kind, value, type_name=None):
        self.name = name
        self.kind = kind          # element repeated wrapped attribute text mixed choice any flag derived
        self.value = value        # object text boolean decimal datetime code item foreign
        self.type = type_name     # class of object values and items
        self.json = None
        self.xml_name = None
        self.xml_item = None
        self.xml_type = None
        self.nillable = False
        self.order = None
        self.flag = None          # name of the presence flag of this member
        self.choices = []         # (element name, class) of a choice

    def is_list(self):
        return self.kind in ("repeated", "wrapped", "mixed", "choice", "any")


class SchemaClass:
    def __init__(self, name, area, anonymous=False):
        self.name = name
        self.area = area
        self.anonymous = anonymous
        self.kind = None
        self.base = None
        self.members = []
        self.root = None
        self.derived = []


class SchemaFile:
    def __init__(self, path, context_namespace):
        self.path = path
        self.name = os.path.basename(path)
        self.prefixes = {}
        for event, item in ET.iterparse(path, events=("start-ns",)):
            prefix, uri = item
            self.prefixes.setdefault(prefix, uri)
        self.root = ET.parse(path).getroot()
        # A schema without a target namespace takes the namespace of the schema that includes it.
        self.namespace = self.root.get("targetNamespace") or context_namespace
        if self.root.get("targetNamespace") is None:
            self.prefixes.setdefault("", context_namespace)
        self.area = re.sub(r"^(B2MML|BatchML)-V0600-", "", self.name[:-4])

    def resolve(self, qname):
        """Splits a qualified name into (namespace, local name)."""
        if ":" in qname:
            prefix, local = qname.split(":", 1)
        else:
            prefix, local = "", qname
        if prefix not in self.prefixes:
            raise SchemaError("%s: unknown prefix in %s" % (self.name, qname))
        return self.prefixes[prefix], local


def camel_case(name):
    """The JSON key of a member name."""
    if not name or not name[0].isupper():
        return name
    chars = list(name)
    for i in range(len(chars)):
        if i == 1 and not chars[i].isupper():
            break
        has_next = i + 1 < len(chars)
        if i > 0 and has_next and not chars[i + 1].isupper():
            if chars[i + 1] == " ":
                chars[i] = chars[i].lower()
            break
        chars[i] = chars[i].lower()
    return "".join(chars)


class Schema:
    def __init__(self, directory):
        self.directory = directory
        self.files = []
        self.types = {}         # local name -> (SchemaFile, complexType or simpleType node)
        self.groups = {}        # (namespace, name) -> (SchemaFile, group node)
        self.elements = {}      # local name -> (SchemaFile, element node)
        self.file_includes = {}  # area -> [areas]
        self._load(ENTRY_FILE, set(), TARGET_NS)

    def _load(self, file_name, seen, context_namespace):
        path = os.path.join(self.directory, file_name)
        if not os.path.isfile(path):
            raise SchemaError("missing schema file " + file_name)
        f = SchemaFile(path, context_namespace)
        if (path, f.namespace) in seen:
            return next((x for x in self.files if x.path == path), None)
        seen.add((path, f.namespace))
        included = []
        for node in f.root:
            if node.tag == q("include"):
                included.append(self._load(node.get("schemaLocation"), seen, f.namespace))
            elif node.tag == q("import"):
                self._load(node.get("schemaLocation"), seen, node.get("namespace"))
        if f.namespace != TARGET_NS:
            # Extension schemas: only their groups matter, and they must stay empty.
            for node in f.root.findall(q("group")):
                if any(True for _ in node.iter(q("element"))):
                    raise SchemaError("extension group %s has content" % node.get("name"))
                self.groups[(f.namespace, node.get("name"))] = (f, node)
            return None
        if file_name == ENTRY_FILE:
            return None
        self.files.append(f)
        self.file_includes[f.area] = [x.area for x in included if x is not None]
        for node in f.root:
            name = node.get("name")
            if node.tag in (q("complexType"), q("simpleType")):
                if name in self.types:
                    raise SchemaError("type %s defined twice" % name)
                self.types[name] = (f, node)
            elif node.tag == q("group"):
                self.groups[(f.namespace, name)] = (f, node)
            elif node.tag == q("element"):
                if name in self.elements:
                    raise SchemaError("element %s defined twice" % name)
                self.elements[name] = (f, node)
        return f


class ModelBuilder:
    """Builds the classes from the schema."""

    def __init__(self, schema):
        self.schema = schema
        self.classes = {}
        self.order = []
        self.wrappers = {}      # wrapper type name -> (item element name, item type qname, file)
        self._find_wrappers()

    # ----- type helpers -----

    def _type_ref(self, f, qname):
        ns, local = f.resolve(qname)
        if ns == XS:
            return ("xs", local)
        if ns != TARGET_NS:
            raise SchemaError("type %s outside the target namespace" % qname)
        if local not in self.schema.types:
            raise SchemaError("unknown type " + qname)
        node = self.schema.types[local][1]
        if node.tag == q("simpleType"):
            return ("simple", local)
        return ("complex", local)

    def _simple_base(self, name):
        """The XML data type behind a named simple type: (builtin, is_enumeration_of_codes)."""
        f, node = self.schema.types[name]
        restriction = node.find(q("restriction"))
        if restriction is not None:
            kind, base = self._type_ref(f, restriction.get("base"))
            if kind == "xs":
                return base
            return self._simple_base(base)
        if node.find(q("union")) is not None:
            return "string"
        raise SchemaError("unsupported simple type " + name)

    def _find_wrappers(self):
        for name, (f, node) in self.schema.types.items():
            if node.tag != q("complexType") or node.find(q("attribute")) is not None:
                continue
            children = [c for c in node if c.tag != q("annotation")]
            if len(children) != 1 or children[0].tag != q("sequence"):
                continue
            items = [c for c in children[0] if c.tag != q("annotation")]
            if len(items) != 1 or items[0].tag != q("element"):
                continue
            element = items[0]
            if element.get("maxOccurs", "1") == "1":
                continue
            self.wrappers[name] = (element.get("name"), element.get("type"), f)

    # ----- reachability -----

    def _references(self, f, node):
        out = []
        for n in node.iter():
            for attribute in ("type", "base"):
                value = n.get(attribute)
                if value:
                    ns, local = f.resolve(value)
                    if ns == TARGET_NS:
                        out.append(local)
            if n.tag == q("group") and n.get("ref"):
                ns, local = f.resolve(n.get("ref"))
                gf, gnode = self.schema.groups[(ns, local)]
                out.extend(self._references(gf, gnode))
        return out

    def reachable_types(self):
        reach = set()
        stack = []
        for f, node in self.schema.elements.values():
            stack.extend(self._references(f, node))
        while True:
            while stack:
                name = stack.pop()
                if name in reach or name not in self.schema.types:
                    continue
                reach.add(name)
                f, node = self.schema.types[name]
                stack.extend(self._references(f, node))
            # Types deriving from a reachable type are declared for polymorphic XML, so they count too.
            for name, (f, node) in self.schema.types.items():
                if name in reach or node.tag != q("complexType"):
                    continue
                base = self._base_name(f, node)
                if base in reach:
                    stack.append(name)
            if not stack:
                return reach

    def _base_name(self, f, node):
        content = node.find(q("simpleContent"))
        if content is None:
            content = node.find(q("complexContent"))
        if content is None:
            return None
        derivation = content.find(q("extension"))
        if derivation is None:
            derivation = content.find(q("restriction"))
        kind, base = self._type_ref(f, derivation.get("base"))
        return base if kind == "complex" else None

    # ----- classes -----

    def build(self):
        reach = self.reachable_types()
        for f in self.schema.files:
            for node in f.root:
                if node.tag != q("complexType"):
                    continue
                name = node.get("name")
                if name not in reach or name in self.wrappers:
                    continue
                self._build_class(f, node, name, anonymous=False)
        self._bind_global_elements()
        self._classify()
        self._derived_lists()
        self._add_derived_members()
        return [self.classes[n] for n in self.order]

    def _new_class(self, f, name, anonymous):
        if name in self.classes:
            raise SchemaError("class %s made twice" % name)
        c = SchemaClass(name, f.area, anonymous)
        self.classes[name] = c
        self.order.append(name)
        return c

    def _build_class(self, f, node, name, anonymous):
        c = self._new_class(f, name, anonymous)
        if node.get("mixed") == "true":
            mixed = True
        else:
            mixed = False
        simple = node.find(q("simpleContent"))
        if simple is not None:
            self._build_simple_content(c, f, simple)
        else:
            if node.find(q("complexContent")) is not None:
                raise SchemaError("complex content derivation is not supported (%s)" % name)
            used = {}
            for child in node:
                if child.tag == q("sequence"):
                    self._particles(c, f, child, used, repeated=False)
                elif child.tag in (q("choice"), q("all"), q("group")):
                    raise SchemaError("unsupported content of %s" % name)
            for child in node:
                if child.tag == q("attribute"):
                    self._attribute(c, f, child)
            if mixed:
                m = Member("Text", "mixed", "text")
                c.members.append(m)
        return c

    def _build_simple_content(self, c, f, simple):
        derivation = simple.find(q("extension"))
        is_extension = derivation is not None
        if derivation is None:
            derivation = simple.find(q("restriction"))
        kind, base = self._type_ref(f, derivation.get("base"))
        if kind == "complex":
            c.base = base
            if is_extension:
                for child in derivation:
                    if child.tag == q("attribute"):
                        self._attribute(c, f, child)
            return
        if kind == "simple":
            base = self._simple_base(base)
        for child in derivation:
            if child.tag == q("attribute"):
                self._attribute(c, f, child)
        if base == "decimal":
            m = Member("Value", "text", "decimal")
        elif base == "dateTime":
            m = Member("Value", "text", "datetime")
        elif base in TEXT_TYPES:
            m = Member("Value", "text", "text")
            if base != "string":
                m.xml_type = base
        else:
            raise SchemaError("unsupported simple content %s of %s" % (base, c.name))
        c.members.append(m)

    def _member_name(self, c, used, element_name):
        name = element_name
        if name == c.name or name in used:
            name = element_name + "1"
        if name in used:
            raise SchemaError("member name %s used twice in %s" % (name, c.name))
        used[name] = True
        return name

    def _particles(self, c, f, sequence, used, repeated):
        for child in sequence:
            if child.tag == q("annotation"):
                continue
            many = repeated
            if child.tag == q("element"):
                if child.get("maxOccurs", "1") != "1":
                    many = True
                self._element(c, f, child, used, many)
            elif child.tag == q("group"):
                if child.get("maxOccurs", "1") != "1":
                    many = True
                ns, local = f.resolve(child.get("ref"))
                gf, gnode = self.schema.groups[(ns, local)]
                gseq = gnode.find(q("sequence"))
                if gseq is not None:
                    self._particles(c, gf, gseq, used, many)
                if gnode.find(q("choice")) is not None or gnode.find(q("all")) is not None:
                    raise SchemaError("unsupported group %s" % local)
            elif child.tag == q("choice"):
                self._choice(c, f, child, used, many)
            elif child.tag == q("any"):
                m = Member("Any", "any", "foreign")
                used["Any"] = True
                c.members.append(m)
            elif child.tag == q("sequence"):
                self._particles(c, f, child, used, many)
            else:
                raise SchemaError("unsupported particle in " + c.name)

    def _element(self, c, f, element, used, many):
        element_name = element.get("name")
        name = self._member_name(c, used, element_name)
        type_name = element.get("type")
        nillable = element.get("nillable") == "true"
        if type_name is None:
            inner = element.find(q("complexType"))
            if inner is None:
                raise SchemaError("element %s of %s has no type" % (element_name, c.name))
            anonymous = self._build_class(f, inner, c.name + element_name, anonymous=True)
            m = Member(name, "repeated" if many else "element", "object", anonymous.name)
        else:
            kind, local = self._type_ref(f, type_name)
            if kind == "complex" and local in self.wrappers:
                item_name, item_type, wf = self.wrappers[local]
                ikind, ilocal = self._type_ref(wf, item_type)
                if many:
                    raise SchemaError("repeated wrapped list in " + c.name)
                if ikind == "complex":
                    m = Member(name, "wrapped", "object", ilocal)
                else:
                    base = ilocal if ikind == "xs" else self._simple_base(ilocal)
                    if base not in TEXT_TYPES:
                        raise SchemaError("unsupported wrapped item type in " + c.name)
                    m = Member(name, "wrapped", "text")
                    if base != "string":
                        m.xml_type = base
                m.xml_item = item_name
            elif kind == "complex":
                m = Member(name, "repeated" if many else "element", "object", local)
            else:
                base = local if kind == "xs" else self._simple_base(local)
                if base == "boolean":
                    m = Member(name, "repeated" if many else "element", "boolean")
                elif base in TEXT_TYPES:
                    m = Member(name, "repeated" if many else "element", "text")
                    if base != "string":
                        m.xml_type = base
                elif base == "decimal":
                    m = Member(name, "repeated" if many else "element", "decimal")
                elif base == "dateTime":
                    m = Member(name, "repeated" if many else "element", "datetime")
                else:
                    raise SchemaError("unsupported element type %s in %s" % (base, c.name))
        m.xml_name = element_name
        m.nillable = nillable
        c.members.append(m)
        if m.value in ("boolean", "decimal", "datetime") and m.kind == "element":
            if element.get("minOccurs", "1") == "0":
                self._add_flag(c, m)

    def _add_flag(self, c, m):
        flag = Member(m.name + "Specified", "flag", "boolean")
        m.flag = flag.name
        c.members.append(flag)

    def _choice(self, c, f, choice, used, many):
        alternatives = []
        for child in choice:
            if child.tag == q("annotation"):
                continue
            if child.tag != q("element"):
                raise SchemaError("unsupported choice in " + c.name)
            kind, local = self._type_ref(f, child.get("type"))
            if kind != "complex":
                raise SchemaError("choice of simple values in " + c.name)
            if child.get("maxOccurs", "1") != "1":
                many = True
            alternatives.append((child.get("name"), local))
        if choice.get("maxOccurs", "1") != "1":
            many = True
        if not many:
            raise SchemaError("single choice in " + c.name)
        common = self._common_base([t for _, t in alternatives])
        m = Member(self._member_name(c, used, "Items"), "choice", "object" if common else "item", common)
        m.choices = alternatives
        c.members.append(m)

    def _chain(self, type_name):
        chain = []
        while type_name is not None:
            chain.append(type_name)
            f, node = self.schema.types[type_name]
            type_name = self._base_name(f, node)
        return chain

    def _common_base(self, types):
        chains = [self._chain(t) for t in types]
        for candidate in chains[0]:
            if all(candidate in chain for chain in chains):
                return candidate
        return None

    def _attribute(self, c, f, attribute):
        name = attribute.get("name")
        kind, local = self._type_ref(f, attribute.get("type"))
        if kind == "complex":
            raise SchemaError("complex attribute type in " + c.name)
        if kind == "simple" and local == "TransResponseCodeType":
            m = Member(name, "attribute", "code")
            m.xml_name = name
            c.members.append(m)
            if attribute.get("use", "optional") != "required":
                self._add_flag(c, m)
            return
        base = local if kind == "xs" else self._simple_base(local)
        if base not in TEXT_TYPES:
            raise SchemaError("unsupported attribute type %s in %s" % (base, c.name))
        m = Member(name, "attribute", "text")
        m.xml_name = name
        m.xml_type = base if base != "string" else None
        c.members.append(m)

    def _bind_global_elements(self):
        for name, (f, node) in self.schema.elements.items():
            type_name = node.get("type")
            if type_name is None:
                raise SchemaError("anonymous global element " + name)
            kind, local = self._type_ref(f, type_name)
            c = self.classes.get(local)
            if c is None:
                raise SchemaError("global element %s of a type without class" % name)
            if c.root is not None:
                raise SchemaError("two global elements for " + local)
            c.root = name

    def _classify(self):
        value_bases = {"TextType", "NumericType", "MeasureType", "AnyGenericValueType", "NameType",
                       "TransExpression1Type"}
        for c in self.classes.values():
            if c.anonymous:
                c.kind = "DataArea"
            elif c.base is None:
                if any(m.kind == "text" for m in c.members):
                    c.kind = "BaseValue"
                elif any(m.name == "DataArea" and self.classes[m.type].anonymous for m in c.members
                         if m.value == "object"):
                    c.kind = "Message"
                else:
                    c.kind = "Object"
            elif c.base == "IdentifierType":
                c.kind = "Identifier"
            elif c.base == "DateTimeType":
                c.kind = "DateTime"
            elif c.base in value_bases:
                c.kind = "ValueSubclass"
            elif c.base == "CodeType":
                derived = [d for d in self.classes.values() if d.base == c.name]
                c.kind = "EnumerationBase" if c.name.endswith("1Type") and derived else "PlainCode"
            elif self.classes[c.base].name.endswith("1Type"):
                c.kind = "Enumeration"
            else:
                raise SchemaError("cannot classify " + c.name)
        for c in self.classes.values():
            if c.kind == "Enumeration" and self.classes[c.base].kind != "EnumerationBase":
                raise SchemaError("enumeration %s without enumeration base" % c.name)
            if c.base is not None and self.classes[c.base].base is not None and c.kind != "Enumeration":
                raise SchemaError("deep derivation of " + c.name)

    def _derived_lists(self):
        for c in self.classes.values():
            base = c.base
            while base is not None:
                self.classes[base].derived.append(c.name)
                base = self.classes[base].base

    def _add_derived_members(self):
        for class_name, members in DERIVED_MEMBERS.items():
            c = self.classes[class_name]
            for name, after in members:
                index = next(i for i, m in enumerate(c.members) if m.name == after)
                c.members.insert(index + 1, Member(name, "derived", "text"))


def finish_members(classes):
    """Fills the JSON keys and the XML order of the classes that need one."""
    for c in classes:
        xml_names = [m.xml_name for m in c.members if m.kind in ("element", "repeated")]
        ordered = len(xml_names) != len(set(xml_names))
        position = 0
        for m in c.members:
            m.json = camel_case(m.name)
            if ordered and m.kind in ("element", "repeated", "wrapped", "choice", "any"):
                m.order = position
                position += 1
        keys = [m.json.lower() for m in c.members]
        if len(keys) != len(set(keys)):
            raise SchemaError("two members of %s share a key" % c.name)


def build_model(directory):
    schema = Schema(directory)
    builder = ModelBuilder(schema)
    classes = builder.build()
    finish_members(classes)
    return classes, schema.file_includes
