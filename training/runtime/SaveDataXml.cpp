/*
 * Converts a component dictionary to data-contract XML and back. Both directions drive the same
 * VisitMembers of a record: Write passes it a Writer that appends one element per member, Read
 * passes it a Reader that looks members up by name and sets them. Read gets its empty records from
 * a registry of factories keyed by class name, so a class must be registered before text that
 * names it is read. Element names, namespaces and the digest in the pair name form the stored
 * format, and Read checks the pair name and record namespace against the same helpers that Write
 * uses.
 */
#include "training/runtime/SaveDataXml.hpp"

#include <openssl/evp.h>

#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "training/runtime/Base64.hpp"

namespace Zyvo::Training {

namespace {

using Registry = std::map<std::string, ComponentSaveDataTypes::Factory, std::less<>>;

// The factory makes a default-constructed record, which is what gives members missing from the
// text their default values.
template <class Record>
void Builtin(Registry& registry) {
    registry.emplace(std::string(Record::StaticClassName), [] { return std::make_shared<Record>(); });
}

// Built on first use, so Register works even from a static initializer in another library,
// whatever the initialization order. The built-in classes are in place before the first outside
// registration is stored.
Registry& Types() {
    static Registry registry = [] {
        Registry r;
        Builtin<SceneBehaviourSaveData>(r);
        Builtin<ZyvoDocentraSDKObjectSaveData>(r);
        Builtin<ZyvoMarkableAreaSaveData>(r);
        Builtin<ZyvoFoldingRulerSnapZoneSaveData>(r);
        Builtin<ZyvoToolcaseSaveData>(r);
        Builtin<ZyvoHologramSnapzoneSaveData>(r);
        Builtin<ZyvoGrabbableSaveData>(r);
        Builtin<ZyvoTurnableJointSaveData>(r);
        Builtin<ZyvoTransformSaveData>(r);
        Builtin<ZyvoRigidbodySaveData>(r);
        Builtin<ZyvoAudioSourceSaveData>(r);
        Builtin<ZyvoColliderSaveData>(r);
        Builtin<ZyvoBoxColliderSaveData>(r);
        Builtin<ZyvoCapsuleColliderSaveData>(r);
        Builtin<ZyvoMeshColliderSaveData>(r);
        Builtin<ZyvoSphereColliderSaveData>(r);
        Builtin<ZyvoMeshFilterSaveData>(r);
        Builtin<ZyvoMeshRendererSaveData>(r);
        Builtin<ZyvoJointSaveData>(r);
        Builtin<ZyvoCharacterJointSaveData>(r);
        Builtin<ZyvoConfigurableJointSaveData>(r);
        Builtin<ZyvoHingeJointSaveData>(r);
        Builtin<ZyvoSpringJointSaveData>(r);
        Builtin<ZyvoLightSaveData>(r);
        return r;
    }();
    return registry;
}

// Returned references stay valid while the cache grows, because std::map does not move its nodes.
// An empty suffix gives the bare base.
const std::string& Namespace(const char* suffix) {
    static std::map<std::string, std::string> cache;
    auto [it, added] = cache.try_emplace(suffix);
    if (added) it->second = std::string(SaveDataXml::ContractNamespaceBase) + suffix;
    return it->second;
}

const std::string& PairNamespace() { return Namespace("Zyvo"); }
const std::string& RecordNamespace() { return Namespace(""); }
const std::string& EngineNamespace() { return Namespace("Zyvo.Engine"); }

// The digest that generic contract names carry: MD5 of the type arguments' namespaces (each after a space),
// its first 6 bytes in base64 without padding, with "/" and "+" spelled "_S" and "_P".
std::string NamespacesDigest(const std::string& namespaces) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // MD5 yields 16 bytes, of which 6 are used: 48 bits make exactly eight base64 characters,
    // before any replacement lengthens the text.
    EVP_Digest(namespaces.data(), namespaces.size(), digest, &length, EVP_md5(), nullptr);
    std::string encoded = Base64Encode(std::span<const std::uint8_t>(digest, 6));
    std::string text;
    for (char c : encoded) {
        if (c == '=') continue;
        // The result becomes part of an XML element name, where neither character is allowed. For
        // example, "ab/c+d12" becomes "ab_Sc_Pd12".
        if (c == '/')
            text += "_S";
        else if (c == '+')
            text += "_P";
        else
            text += c;
    }
    return text;
}

// Non-finite values use the XML Schema spellings. Reader is stricter than this: it takes back
// "INF" for breaking limits only, and refuses "NaN" and "-INF" everywhere.
std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return ToText(value);
}

// Drops the prefix, so "d3p1:_key" and "_key" both give "_key" and the reader does not depend on
// which prefixes the text chose. The view points into the given name and lives no longer than it.
std::string_view LocalName(const char* name) {
    std::string_view text(name);
    auto colon = text.find(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

// The first matching element wins and its position does not matter, so reading does not rely on
// member order. An empty node, which tests false, means there is none.
pugi::xml_node Child(pugi::xml_node parent, std::string_view localName) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == localName) return child;
    }
    return {};
}

bool IsNil(pugi::xml_node node) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (LocalName(attribute.name()) == "nil") return std::string_view(attribute.value()) == "true";
    }
    return false;
}

// The namespace a prefix stands for at the node.
std::string NamespaceOf(pugi::xml_node node, std::string_view prefix) {
    std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    // Searches from the node outwards, so the nearest declaration wins, as XML scoping requires.
    // An undeclared prefix gives an empty string.
    for (; node; node = node.parent()) {
        if (pugi::xml_attribute found = node.attribute(attribute.c_str())) return found.value();
    }
    return {};
}

// Appends elements in the order of the visitor calls, so the order of members in the text is the
// order in which VisitMembers names them.
class Writer : public SaveDataVisitor {
public:
    Writer(pugi::xml_node parent, std::string prefix, int depth)
        : _parent(parent), _prefix(std::move(prefix)), _depth(depth) {}

    void Bool(const char* name, bool& value) override { Text(name, value ? "true" : "false"); }
    void Float(const char* name, float& value) override { Text(name, FloatText(value)); }
    void Int(const char* name, int& value) override { Text(name, ToText(value)); }
    void Byte(const char* name, std::uint8_t& value) override { Text(name, ToText(static_cast<int>(value))); }
    void String(const char* name, std::optional<std::string>& value) override {
        pugi::xml_node element = Element(name);
        // Null is marked with i:nil while an empty text is written without it, which keeps the two
        // apart when read back. The prefix i is the one Write declares on the root.
        if (value) {
            element.text() = value->c_str();
        } else {
            element.append_attribute("i:nil") = "true";
        }
    }
    void StringList(const char* name, std::vector<std::optional<std::string>>& value) override {
        pugi::xml_node element = Element(name);
        // List items belong to the arrays namespace, not to that of the record, so the list
        // element declares a prefix of its own for them.
        std::string prefix = Declare(element, SaveDataXml::ArraysNamespace);
        for (const auto& item : value) {
            pugi::xml_node child = element.append_child((prefix + ":string").c_str());
            if (item) {
                child.text() = item->c_str();
            } else {
                child.append_attribute("i:nil") = "true";
            }
        }
    }
    void Enum(const char* name, int& value, std::span<const EnumName> members) override {
        // When two members share a number, the first one listed gives the name.
        for (const auto& [member, number] : members) {
            if (number == value) {
                Text(name, std::string(member));
                return;
            }
        }
        Text(name, ToText(value));
    }
    void Struct(const char* name, const std::function<void(SaveDataVisitor&)>& members) override {
        pugi::xml_node element = Element(name);
        // A nested value type reuses the prefix already in scope. A quaternion member at depth 4
        // declares d4p1, and its eulerAngles at depth 5, with x, y and z inside, keep d4p1 instead
        // of declaring d5p1.
        std::string prefix =
            _structPrefix.empty() ? Declare(element, EngineNamespace().c_str()) : _structPrefix;
        Writer inner(element, prefix, _depth + 1);
        inner._structPrefix = prefix;
        members(inner);
    }

private:
    pugi::xml_node Element(const char* name) { return _parent.append_child((_prefix + ":" + name).c_str()); }
    void Text(const char* name, const std::string& text) { Element(name).text() = text.c_str(); }
    // Declares the namespace on the element with the prefix of its depth.
    std::string Declare(pugi::xml_node element, const char* ns) const {
        // An element at depth 4 gets "d4p1". Since the number is the element's own depth, a
        // declaration cannot hide that of an enclosing element, such as the d3p1 of the record.
        std::string prefix = "d" + ToText(_depth) + "p1";
        element.append_attribute(("xmlns:" + prefix).c_str()) = ns;
        return prefix;
    }

    pugi::xml_node _parent;
    std::string _prefix;
    // The depth of the member elements this writer makes.
    int _depth;
    // Set inside an engine value type, whose members share its namespace.
    std::string _structPrefix;
};

// A member that is absent leaves the reference untouched, so the record's default stands, while
// one that is present but malformed throws. Nil also counts as absent, except for texts and list
// items, where it means null.
class Reader : public SaveDataVisitor {
public:
    explicit Reader(pugi::xml_node element) : _element(element) {}

    void Bool(const char* name, bool& value) override {
        if (auto text = Text(name)) {
            if (*text == "true" || *text == "1")
                value = true;
            else if (*text == "false" || *text == "0")
                value = false;
            else
                Bad(name);
        }
    }
    // Only a breaking limit may be infinite (never breaks); every other number must be finite.
    void Float(const char* name, float& value) override {
        if (auto text = Text(name)) {
            std::string_view member(name);
            // The member's name alone decides this: "INF" is accepted for a name starting with
            // "_break", but throws for one such as "_volume".
            bool limit = member.starts_with("_break") || member.starts_with("_Break");
            std::optional<float> parsed = *text == "INF" ? std::optional<float>(INFINITY) : ParseFloat(*text);
            if (!parsed) Bad(name);
            if (std::isnan(*parsed) || (std::isinf(*parsed) && !(limit && *parsed > 0))) {
                throw FormatException("The saved component data holds a value of member '" +
                                      std::string(name) +
                                      "' that is not a finite number: " + text->substr(0, 32));
            }
            value = *parsed;
        }
    }
    void Int(const char* name, int& value) override {
        if (auto text = Text(name)) {
            if (auto parsed = ParseInt32(*text))
                value = *parsed;
            else
                Bad(name);
        }
    }
    void Byte(const char* name, std::uint8_t& value) override {
        if (auto text = Text(name)) {
            // Parsed as a full integer first so that the range can be checked; a direct cast would
            // turn 256 into 0 without notice.
            auto parsed = ParseInt32(*text);
            if (!parsed || *parsed < 0 || *parsed > 255) Bad(name);
            value = static_cast<std::uint8_t>(*parsed);
        }
    }
    void String(const char* name, std::optional<std::string>& value) override {
        pugi::xml_node element = Child(_element, name);
        if (!element) return;
        if (IsNil(element)) {
            value.reset();
        } else {
            value = element.text().as_string();
        }
    }
    void StringList(const char* name, std::vector<std::optional<std::string>>& value) override {
        pugi::xml_node element = Child(_element, name);
        if (!element) return;
        // The stored items replace the default ones, so an element without items gives an empty
        // list, whereas a missing element keeps the defaults.
        value.clear();
        for (pugi::xml_node item = element.first_child(); item; item = item.next_sibling()) {
            if (item.type() != pugi::node_element) continue;
            if (LocalName(item.name()) != "string") Bad(name);
            if (IsNil(item)) {
                value.emplace_back();
            } else {
                value.emplace_back(item.text().as_string());
            }
        }
    }
    void Enum(const char* name, int& value, std::span<const EnumName> members) override {
        auto text = Text(name);
        if (!text) return;
        for (const auto& [member, number] : members) {
            // The comparison is exact, including case, and a number in place of a name is refused.
            if (member == *text) {
                value = number;
                return;
            }
        }
        Bad(name);
    }
    void Struct(const char* name, const std::function<void(SaveDataVisitor&)>& members) override {
        pugi::xml_node element = Child(_element, name);
        if (!element || IsNil(element)) return;
        // Members are looked up inside this element only. For a quaternion the eulerAngles are
        // read into a temporary and dropped, yet they still have to be valid finite numbers.
        Reader inner(element);
        members(inner);
    }

private:
    std::optional<std::string> Text(const char* name) const {
        pugi::xml_node element = Child(_element, name);
        if (!element || IsNil(element)) return std::nullopt;
        return std::string(element.text().as_string());
    }
    // Must not return: callers such as Float and Byte dereference the parsed optional right after
    // calling it.
    [[noreturn]] void Bad(const char* name) const {
        throw FormatException("The saved component data holds a value of member '" + std::string(name) +
                              "' that is not of its type.");
    }

    pugi::xml_node _element;
};

// pugixml hands over the output in chunks, so each call appends.
struct StringSink : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

// Replaces an existing entry of the same name, including a built-in one.
void ComponentSaveDataTypes::Register(std::string className, Factory factory) {
    Types()[std::move(className)] = std::move(factory);
}

// Makes a new record on each call. The transparent comparator of the map allows the lookup by
// string_view without building a string.
std::shared_ptr<ZyvoComponentSaveData> ComponentSaveDataTypes::Create(std::string_view className) {
    auto found = Types().find(className);
    return found == Types().end() ? nullptr : found->second();
}

namespace SaveDataXml {

// Computed once from the XML Schema namespace, for the string key, and the record namespace, for
// the value. Read demands this exact name, so changing either namespace makes existing saves
// unreadable.
const std::string& PairContractName() {
    static const std::string name =
        "KeyValuePairOfstringZyvoComponentSaveData" +
        NamespacesDigest(" http://www.w3.org/2001/XMLSchema " + RecordNamespace());
    return name;
}

std::string Write(ComponentRecordDictionary& dictionary) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(("ArrayOf" + PairContractName()).c_str());
    // The default namespace covers the root, the pairs, and their _key and _value; members of
    // records carry the d3p1 prefix instead.
    root.append_attribute("xmlns") = PairNamespace().c_str();
    root.append_attribute("xmlns:i") = SchemaInstanceNamespace;
    for (const auto& pair : dictionary) {
        pugi::xml_node item = root.append_child(PairContractName().c_str());
        item.append_child("_key").text() = pair._key.c_str();
        pugi::xml_node value = item.append_child("_value");
        // A null record still writes its pair, so the key survives the round trip.
        if (!pair._value) {
            value.append_attribute("i:nil") = "true";
            continue;
        }
        // The prefix stands inside an attribute value, so it has to be declared on this element or
        // above; Read resolves it to check the namespace of the class.
        value.append_attribute("i:type") = ("d3p1:" + std::string(pair._value->ClassName())).c_str();
        value.append_attribute("xmlns:d3p1") = RecordNamespace().c_str();
        // Depth 4 because the root is 1, the pair 2, _value 3 and the record's members 4.
        Writer writer(value, "d3p1", 4);
        pair._value->VisitMembers(writer);
    }
    StringSink sink;
    // The declaration is written by hand and names utf-16 although the string holds UTF-8. Saving
    // therefore suppresses pugixml's own declaration, and Read states the encoding explicitly
    // instead of relying on this line.
    sink.text = "<?xml version=\"1.0\" encoding=\"utf-16\"?>";
    document.save(sink, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // Empty elements end in " />", as the platform's XML writer closes them; text never holds "/>" unescaped.
    return ReplaceAll(std::move(sink.text), "/>", " />");
}

std::shared_ptr<ComponentRecordDictionary> Read(std::string_view text) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        throw FormatException(std::string("The saved component data is not XML: ") + parsed.description() +
                              " at offset " + ToText(static_cast<std::int64_t>(parsed.offset)) + ".");
    }
    pugi::xml_node root = document.document_element();
    if (LocalName(root.name()) != "ArrayOf" + PairContractName()) {
        throw FormatException(
            "The saved component data does not start with the component dictionary but with '" +
            std::string(root.name()) + "'.");
    }
    auto dictionary = std::make_shared<ComponentRecordDictionary>();
    for (pugi::xml_node item = root.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element) continue;
        // One foreign element fails the whole read; it is not skipped.
        if (LocalName(item.name()) != PairContractName()) {
            throw FormatException("The component dictionary holds the element '" + std::string(item.name()) +
                                  "' where a pair belongs.");
        }
        pugi::xml_node key = Child(item, "_key");
        pugi::xml_node value = Child(item, "_value");
        if (!key || !value)
            throw FormatException("A pair of the component dictionary lacks its key or value.");
        std::shared_ptr<ZyvoComponentSaveData> record;
        if (!IsNil(value)) {
            std::string_view type;
            for (pugi::xml_attribute attribute = value.first_attribute(); attribute;
                 attribute = attribute.next_attribute()) {
                if (LocalName(attribute.name()) == "type") type = attribute.value();
            }
            // "d3p1:ZyvoLightSaveData" splits into the prefix "d3p1" and the class name
            // "ZyvoLightSaveData"; without a colon the whole text is the name and the default
            // namespace applies.
            auto colon = type.find(':');
            std::string_view prefix =
                colon == std::string_view::npos ? std::string_view() : type.substr(0, colon);
            std::string_view name = colon == std::string_view::npos ? type : type.substr(colon + 1);
            // A registered class name in another namespace does not count, and a value without a
            // type attribute ends in the same exception, because an empty name has no built-in
            // factory.
            if (NamespaceOf(value, prefix) == RecordNamespace())
                record = ComponentSaveDataTypes::Create(name);
            if (!record) {
                throw FormatException("The saved component data names the unknown record type '" +
                                      std::string(type) + "'.");
            }
            Reader reader(value);
            record->VisitMembers(reader);
        }
        // Add throws for a key that is already held. The dictionary is still local at this point,
        // so the caller never receives a partly filled one.
        dictionary->Add(key.text().as_string(), record);
    }
    return dictionary;
}

}  // namespace SaveDataXml

}  // namespace Zyvo::Training
