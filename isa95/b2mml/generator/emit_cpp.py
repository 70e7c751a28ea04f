"""Writes the C++ of the class model: one header per schema area with the structs, and source files with
their special members and descriptions, split so that no translation unit grows large."""

from schema_model import SchemaError

BANNER = "// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.\n"
NAMESPACE = "Zyvo::Isa95::B2MML::v0600"
INCLUDE_DIR = "isa95/b2mml/generated"
CLASSES_PER_SOURCE = 70
HELPER_TYPES = {"Box", "List", "Decimal", "DateTime", "AnyItem", "ClassInfo", "TransResponseCodeType", "std"}
CPP_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
    "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "export", "extern",
    "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
    "not", "operator", "or", "private", "protected", "public", "register", "return", "short", "signed", "sizeof",
    "static", "struct", "switch", "template", "this", "throw", "true", "try", "typedef", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "while", "xor",
}

MEMBER_KINDS = {
    "element": "Element", "repeated": "RepeatedElement", "wrapped": "WrappedList", "attribute": "Attribute",
    "text": "TextContent", "mixed": "MixedText", "choice": "Choice", "any": "AnyElement", "flag": "PresenceFlag",
    "derived": "Derived",
}
VALUE_KINDS = {
    "object": "Object", "text": "Text", "boolean": "Boolean", "decimal": "Decimal", "datetime": "DateTime",
    "code": "ResponseCode", "item": "AnyItem", "foreign": "ForeignElement",
}


class Emitter:
    def __init__(self, classes, includes):
        self.classes = classes
        self.by_name = {c.name: c for c in classes}
        self.includes = includes
        self.areas = []
        for c in classes:
            if c.area not in self.areas:
                self.areas.append(c.area)
        # Only the classes that members hold get the operations on those members: it keeps the build small.
        self.boxed = {m.type for c in classes for m in c.members if m.value == "object" and not m.is_list()}
        self.listed = {m.type for c in classes for m in c.members if m.value == "object" and m.is_list()}
        self._check_names()
        self._check_bases()
        self.header_includes = {area: self._header_includes(area) for area in self.areas}
        self._check_header_cycles()

    def _check_names(self):
        for c in self.classes:
            for m in c.members:
                if m.name in CPP_KEYWORDS:
                    raise SchemaError("member %s.%s is a C++ keyword" % (c.name, m.name))
            # The reader finds members by key ignoring case, inherited ones included.
            keys, level = [], c
            while level is not None:
                keys.extend(m.json.lower() for m in level.members)
                level = self.by_name[level.base] if level.base else None
            if len(keys) != len(set(keys)):
                raise SchemaError("two members of %s have keys that differ only in case" % c.name)

    def _closure(self, area):
        """The area and every area its headers bring in."""
        includes = getattr(self, "header_includes", self.includes)
        seen, stack = [], [area]
        while stack:
            a = stack.pop()
            if a in seen:
                continue
            seen.append(a)
            stack.extend(includes.get(a, []))
        return seen

    def _header_includes(self, area):
        """The schema's includes, and the areas of member classes that those do not bring in already."""
        direct = list(self.includes.get(area, []))
        reached = set()
        for a in direct:
            reached.update(self._closure(a))
        extra = []
        for c in self.classes:
            if c.area != area:
                continue
            for m in c.members:
                for type_name in [m.type] + [t for _, t in m.choices]:
                    other = self.by_name[type_name].area if type_name else area
                    if other != area and other not in reached and other not in extra:
                        extra.append(other)
        # Keep only the areas that no other added area brings in.
        kept = [a for a in extra if not any(a != b and a in self._closure(b) for b in extra)]
        return direct + kept

    def _check_header_cycles(self):
        state = {}

        def visit(area, path):
            if state.get(area) == "done":
                return
            if state.get(area) == "open":
                raise SchemaError("headers include each other: " + " -> ".join(path + [area]))
            state[area] = "open"
            for included in self.header_includes[area]:
                visit(included, path + [area])
            state[area] = "done"

        for area in self.areas:
            visit(area, [])

    def _check_bases(self):
        for c in self.classes:
            if c.base and self.by_name[c.base].area not in self._closure(c.area):
                raise SchemaError("base %s of %s is not in an included area" % (c.base, c.name))

    # ----- naming -----

    def _qualify(self, c):
        reserved = set(self.by_name) | HELPER_TYPES
        return any(m.name in reserved for m in c.members)

    def _cpp_type(self, c, m, qualified):
        p = "v0600::" if qualified else ""
        if m.kind == "derived":
            return None
        if m.kind in ("flag",) or m.value == "boolean":
            return "bool"
        if m.value == "code":
            return p + "TransResponseCodeType"
        if m.value == "decimal":
            if m.kind != "text":
                raise SchemaError("decimal member %s.%s outside text content" % (c.name, m.name))
            return p + "Decimal"
        if m.value == "datetime":
            if m.kind != "text":
                raise SchemaError("date-time member %s.%s outside text content" % (c.name, m.name))
            return p + "DateTime"
        if m.is_list():
            if m.value == "object":
                return "%sList<%s%s>" % (p, p, m.type)
            if m.value == "item":
                return "%sList<%sAnyItem>" % (p, p)
            return "%sList<std::string>" % p
        if m.value == "object":
            return "%sBox<%s%s>" % (p, p, m.type)
        return "std::optional<std::string>"

    # ----- headers -----

    def _area_order(self, area):
        """Classes of the area with every base before the classes deriving from it."""
        pending = [c for c in self.classes if c.area == area]
        done, ordered = set(), []
        while pending:
            rest = []
            for c in pending:
                if c.base is None or c.base in done or self.by_name[c.base].area != area:
                    ordered.append(c)
                    done.add(c.name)
                else:
                    rest.append(c)
            if len(rest) == len(pending):
                raise SchemaError("derivation cycle in " + area)
            pending = rest
        return ordered

    def forward_header(self):
        out = [BANNER, '#pragma once\n\n#include <cstdint>\n\n#include "isa95/b2mml/ClassInfo.hpp"\n\n',
               "namespace %s {\n\n" % NAMESPACE]
        out.append("// The one enumerated type of the schema.\n")
        out.append("enum class TransResponseCodeType : std::uint8_t { Always = 0, OnError = 1 };\n\n")
        for c in self.classes:
            out.append("struct %s;\n" % c.name)
        out.append("\n// The classes that others derive from: lists of them hold each item on its own.\n")
        for c in self.classes:
            if c.derived:
                out.append("template <>\ninline constexpr bool HasDerivedClasses<%s> = true;\n" % c.name)
        out.append("\n// The description of each class, named like the class.\nnamespace Classes {\n")
        for c in self.classes:
            out.append("extern const ClassInfo %s;\n" % c.name)
        out.append("}  // namespace Classes\n\n}  // namespace %s\n" % NAMESPACE)
        return "".join(out)

    def area_header(self, area):
        out = [BANNER, "#pragma once\n\n"]
        out.append('#include "isa95/b2mml/ModelClass.hpp"\n')
        out.append('#include "%s/Forward.hpp"\n' % INCLUDE_DIR)
        for included in self.header_includes[area]:
            out.append('#include "%s/%s.hpp"\n' % (INCLUDE_DIR, included))
        out.append("\nnamespace %s {\n" % NAMESPACE)
        ordered = self._area_order(area)
        for c in ordered:
            out.append("\n")
            out.append(self._struct(c))
        out.append("\n")
        for c in ordered:
            out.append("template <>\ninline const ClassInfo& ClassOf<%s>() {\n    return Classes::%s;\n}\n"
                       % (c.name, c.name))
        out.append("\n}  // namespace %s\n" % NAMESPACE)
        return "".join(out)

    def _struct(self, c):
        notes = []
        if c.root:
            notes.append('global element "%s"' % c.root)
        if c.anonymous:
            notes.append("anonymous type")
        head = "struct %s" % c.name
        if c.base:
            head += " : %s" % c.base
        lines = []
        if notes:
            lines.append("// %s\n" % "; ".join(notes))
        own = [m for m in c.members]
        if not own:
            lines.append("%s {\n    bool operator==(const %s&) const = default;\n};\n" % (head, c.name))
            return "".join(lines)
        qualified = self._qualify(c)
        lines.append(head + " {\n")
        for m in own:
            if m.kind == "derived":
                lines.append("    std::optional<std::string> %s() const;  // derived, read-only\n" % m.name)
                continue
            cpp = self._cpp_type(c, m, qualified)
            default = ""
            if cpp == "bool":
                default = " = false"
            elif m.value == "code":
                default = " = %sTransResponseCodeType::Always" % ("v0600::" if qualified else "")
            lines.append("    %s %s%s;\n" % (cpp, m.name, default))
        lines.append("\n    ZYVO_B2MML_CLASS(%s);\n};\n" % c.name)
        return "".join(lines)

    # ----- sources -----

    def sources(self):
        """(file name, text) of every source file."""
        files = []
        for area in self.areas:
            ordered = self._area_order(area)
            chunks = [ordered[i:i + CLASSES_PER_SOURCE] for i in range(0, len(ordered), CLASSES_PER_SOURCE)]
            for index, chunk in enumerate(chunks):
                name = area if index == 0 else "%s%d" % (area, index + 1)
                files.append((name + ".cpp", self._source(area, chunk)))
        files.append(("Registry.cpp", self._registry()))
        return files

    def _source(self, area, chunk):
        needed = [area]
        for c in chunk:
            for m in c.members:
                for type_name in [m.type] + [t for _, t in m.choices]:
                    if type_name and self.by_name[type_name].area not in needed:
                        needed.append(self.by_name[type_name].area)
        closure = set()
        for a in [area] + self.header_includes[area]:
            closure.update(self._closure(a))
        headers = [area] + sorted(a for a in needed if a not in closure)
        out = [BANNER, '#include "isa95/b2mml/ClassOps.hpp"\n']
        for h in headers:
            out.append('#include "%s/%s.hpp"\n' % (INCLUDE_DIR, h))
        out.append("\nnamespace %s {\n" % NAMESPACE)
        for c in chunk:
            if c.members:
                out.append("\nZYVO_B2MML_CLASS_DEFAULTS(%s);\n" % c.name)
        out.append("\nnamespace {\n")
        for c in chunk:
            out.append(self._tables(c))
        out.append("\n}  // namespace\n")
        for c in chunk:
            out.append(self._class_info(c))
        out.append("\n}  // namespace %s\n" % NAMESPACE)
        return "".join(out)

    def _tables(self, c):
        out = []
        for m in c.members:
            if m.choices:
                items = ", ".join('{"%s", &Classes::%s}' % (e, t) for e, t in m.choices)
                out.append("\nconstexpr XmlAlternative k%s%sChoices[] = {%s};\n" % (c.name, m.name, items))
        if c.derived:
            items = ",\n    ".join("&Classes::%s" % d for d in c.derived)
            out.append("\nconstexpr const ClassInfo* k%sDerived[] = {\n    %s,\n};\n" % (c.name, items))
        if c.members:
            flags = {m.name: i for i, m in enumerate(c.members) if m.kind == "flag"}
            out.append("\nconstexpr MemberInfo k%sMembers[] = {\n" % c.name)
            for m in c.members:
                out.append("    {%s},\n" % self._member_info(c, m, flags))
            out.append("};\n")
        return "".join(out)

    def _member_info(self, c, m, flags):
        fields = ['.Name = "%s"' % m.name, '.JsonKey = "%s"' % m.json,
                  ".Kind = MemberKind::%s" % MEMBER_KINDS[m.kind], ".Value = ValueKind::%s" % VALUE_KINDS[m.value]]
        if m.type:
            fields.append(".Class = &Classes::%s" % m.type)
        if m.xml_name:
            fields.append('.XmlName = "%s"' % m.xml_name)
        if m.xml_item:
            fields.append('.XmlItemName = "%s"' % m.xml_item)
        if m.xml_type:
            fields.append('.XmlType = "%s"' % m.xml_type)
        if m.nillable:
            fields.append(".XmlNillable = true")
        if m.order is not None:
            fields.append(".XmlOrder = %d" % m.order)
        if m.flag:
            fields.append(".PresenceFlag = %d" % flags[m.flag])
        if m.choices:
            fields.append(".XmlChoices = k%s%sChoices" % (c.name, m.name))
        if m.kind == "derived":
            fields.append(".Derive = [](const void* o) { return static_cast<const %s*>(o)->%s(); }"
                          % (c.name, m.name))
        else:
            fields.append(".Field = [](void* o) -> void* { return &static_cast<%s*>(o)->%s; }" % (c.name, m.name))
        return ", ".join(fields)

    def _class_info(self, c):
        fields = ['.Name = "%s"' % c.name, ".Kind = ClassKind::%s" % c.kind]
        if c.base:
            fields.append(".Base = &Classes::%s" % c.base)
            fields.append(".ToBase = [](void* o) -> void* { return static_cast<v0600::%s*>(static_cast<v0600::%s*>(o)); }"
                          % (c.base, c.name))
        if c.members:
            fields.append(".Members = k%sMembers" % c.name)
        fields.append(".Ops = &ObjectOpsFor<v0600::%s>" % c.name)
        if c.name in self.boxed:
            fields.append(".BoxOperations = &BoxOpsFor<v0600::%s>" % c.name)
        if c.name in self.listed:
            fields.append(".ListOperations = &ListOpsFor<v0600::%s>" % c.name)
        if c.root:
            fields.append('.XmlRootElement = "%s"' % c.root)
        if c.anonymous:
            fields.append(".XmlAnonymous = true")
        if c.derived:
            fields.append(".XmlDerived = k%sDerived" % c.name)
        # The initializer is in the scope of Classes, where the class names denote descriptions.
        return "\nconstinit const ClassInfo Classes::%s{\n    %s};\n" % (c.name, ",\n    ".join(fields))

    def _registry(self):
        names = sorted(c.name for c in self.classes)
        out = [BANNER, '#include "%s/Forward.hpp"\n\n' % INCLUDE_DIR, "namespace %s {\n\n" % NAMESPACE]
        out.append("namespace {\n\n// Sorted by name.\n")
        out.append("constexpr const ClassInfo* kAllClasses[] = {\n")
        for n in names:
            out.append("    &Classes::%s,\n" % n)
        out.append("};\n\n}  // namespace\n\n")
        out.append("std::span<const ClassInfo* const> AllClasses() { return kAllClasses; }\n")
        out.append("\n}  // namespace %s\n" % NAMESPACE)
        return "".join(out)

    def files(self):
        result = [("Forward.hpp", self.forward_header())]
        for area in self.areas:
            result.append((area + ".hpp", self.area_header(area)))
        result.extend(self.sources())
        return result
