/*
 * Turns telegram definitions into C++ source text and writes the results as files into one folder.
 * Generate is the checked way in: it tests all names and clashes first and only then lets the base
 * class run. RecordHeader, RecordSource and DispatcherHeader touch no file, so the two methods
 * that write finish their texts beforehand. The generated files depend on one another by name: a
 * record's source includes the dispatcher header and calls a Publish method that DispatcherHeader
 * spells out, so both sides have to change together.
 */
#include "simulation/connectivity/messages/CppMessageCodeGenerator.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"

namespace Zyvo::Util::Messages {
namespace {
const char* const Banner =
    "// Generated from telegram definitions by zyvo-message-generator; edit the definitions instead.\n";
const char* const Lib = "Zyvo::Util::Messages::";

bool IsNested(const MessageFieldDefinition& field) { return field.type.starts_with("class:"); }

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing first flushes the buffer, so the one test below catches a failed open, a failed
    // write and a full disk alike.
    file.close();
    if (!file) throw Zyvo::IOException("Could not write " + path);
}

// The fields that become members: every field but the second and later "Hide".
std::vector<const MessageFieldDefinition*> Members(const FieldDefinitionList& fields) {
    // The pointers are borrowed from the list and hold only while it keeps its fields. Order is
    // kept: Hide, Speed, Hide, Size gives Hide, Speed, Size.
    std::vector<const MessageFieldDefinition*> members;
    bool hidden = false;
    for (const auto& field : fields) {
        if (field->name == "Hide") {
            if (hidden) continue;
            hidden = true;
        }
        members.push_back(field.get());
    }
    return members;
}

// Names a field cannot have: the members every record class gets, and the names its generated code looks up
// inside the class, which a member of the same name would hide.
const std::set<std::string> Reserved = {
    "Table",          "GetFieldTable", "Publish", "parent", "publishingTime", "shared_from_this",
    "weak_from_this", "std",           "Zyvo"};

// Short names of the nested record types in order of first use, each once. The forward
// declarations, the includes and the clash checks are all made from this list, so they agree with
// one another.
std::vector<std::string> NestedTypes(const FieldDefinitionList& fields) {
    std::vector<std::string> nested;
    for (const MessageFieldDefinition* field : Members(fields)) {
        // A Hide member is declared as a std::string whatever its type says, so its type needs no
        // declaration or include.
        if (field->name == "Hide" || !IsNested(*field)) continue;
        std::string name = MessageCodeGenerator::ShortName(field->type);
        if (std::find(nested.begin(), nested.end(), name) == nested.end()) nested.push_back(name);
    }
    return nested;
}
}  // namespace

CppMessageCodeGenerator::CppMessageCodeGenerator(std::string projectName,
                                                 const std::filesystem::path& destination)
    : MessageCodeGenerator(std::move(projectName), destination) {}

// Accepts ASCII names only, tested by explicit ranges so that the locale has no say. Speed_1 and
// _max pass; 1Speed, a__b, _Max, class and the empty name do not.
bool CppMessageCodeGenerator::IsIdentifier(const std::string& name) {
    static const std::set<std::string> Keywords = {
        "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
        "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
        "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
        "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
        "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
        "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
        "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
        "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
        "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
        "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
        "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
        "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
        "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
        "xor_eq"};
    if (name.empty() || Keywords.contains(name)) return false;
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!letter(name[0])) return false;
    // Names with a double underscore or an underscore and a capital are the implementation's.
    if (name.find("__") != std::string::npos ||
        (name[0] == '_' && name.size() > 1 && name[1] >= 'A' && name[1] <= 'Z')) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

std::string CppMessageCodeGenerator::Literal(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters below 0x20; the unsigned value keeps them apart, and UTF-8 text is copied
        // unchanged.
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            // Three octal digits never run into a following digit.
            const char digits[] = {'\\', static_cast<char>('0' + (u >> 6)),
                                   static_cast<char>('0' + ((u >> 3) & 7)), static_cast<char>('0' + (u & 7)),
                                   0};
            // The closing 0 makes digits a C string for the append. A line feed, value 10, becomes
            // \012: 10 >> 6 is 0, (10 >> 3) & 7 is 1 and 10 & 7 is 2.
            out += digits;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string CppMessageCodeGenerator::CppNamespace() const {
    return Zyvo::ReplaceAll(namespacecode, ".", "::");
}

// Record sources include and cast to the name made from project, so a dispatcher header fits them
// only when it is made for that same project name.
std::string CppMessageCodeGenerator::DispatcherName(const std::string& projectName) const {
    return projectName + "MessageDispatcher";
}

std::string CppMessageCodeGenerator::DetermineTargetDataType(const MessageFieldDefinition& field) {
    std::string type = MessageCodeGenerator::DetermineTargetDataType(field);
    if (type == "string") return "std::string";
    if (type == "int") return "std::int32_t";
    if (type == "float") return "float";
    if (type == "char") return "char16_t";
    if (type == "byte") return "std::uint8_t";
    // Any name not matched above is taken for a record type. Holding it by shared_ptr lets the
    // header do with a forward declaration, so record headers can refer to each other without
    // including each other.
    return "std::shared_ptr<" + ShortName(type) + ">";
}

// Throws at the first bad or clashing name. Generate calls it for the whole set; RecordHeader and
// RecordSource call it again, since they can be used on their own.
void CppMessageCodeGenerator::CheckClass(const std::string& className, const FieldDefinitionList& fields) {
    std::string shortName = ShortName(className);
    if (!IsIdentifier(shortName)) {
        throw Zyvo::ArgumentException("The class name " + className + " does not end in a C++ identifier.");
    }
    std::vector<std::string> nested = NestedTypes(fields);
    // Only short names reach the generated code, so a nested type of the same short name would be
    // the class itself there, even when the full names differ.
    if (std::find(nested.begin(), nested.end(), shortName) != nested.end()) {
        throw Zyvo::ArgumentException("The class " + className + " has a nested type of its own short name " +
                                      shortName + ".");
    }
    std::set<std::string> seen;
    for (const MessageFieldDefinition* field : Members(fields)) {
        if (!IsIdentifier(field->name)) {
            throw Zyvo::ArgumentException("The field name " + field->name + " of " + className +
                                          " is not a C++ identifier.");
        }
        if (!seen.insert(field->name).second) {
            throw Zyvo::ArgumentException("The field name " + field->name + " comes twice in " + className +
                                          ".");
        }
        if (field->name == shortName) {
            throw Zyvo::ArgumentException("The field " + field->name + " of " + className +
                                          " is named like its class.");
        }
        if (Reserved.contains(field->name)) {
            throw Zyvo::ArgumentException("The field " + field->name + " of " + className +
                                          " is named like a member that every record class has.");
        }
        // A member Engine beside a type Engine would change what the name means inside the class,
        // where the shared_ptr members spell the type by that name.
        if (std::find(nested.begin(), nested.end(), field->name) != nested.end()) {
            throw Zyvo::ArgumentException("The field " + field->name + " of " + className +
                                          " is named like the nested type " + field->name + " it uses.");
        }
        // The type of a Hide field is not tested, because it never reaches the generated text.
        if (field->name != "Hide" && IsNested(*field) && !IsIdentifier(ShortName(field->type))) {
            throw Zyvo::ArgumentException("The nested type " + field->type + " of " + className +
                                          " does not end in a C++ identifier.");
        }
    }
}

std::string CppMessageCodeGenerator::RecordHeader(const std::string& className,
                                                  const FieldDefinitionList& fields) {
    CheckClass(className, fields);
    std::string shortName = ShortName(className);
    std::string out = Banner;
    out += "#pragma once\n\n#include <cstdint>\n#include <memory>\n#include <string>\n\n";
    out += "#include \"simulation/connectivity/messages/BaseMessageDataStructure.hpp\"\n\n";
    out += "namespace " + CppNamespace() + " {\n\n";
    std::vector<std::string> nested = NestedTypes(fields);
    for (const std::string& type : nested) out += "class " + type + ";\n";
    if (!nested.empty()) out += "\n";
    out += "class " + shortName + " : public " + Lib + "BaseMessageDataStructure {\npublic:\n";
    for (const MessageFieldDefinition* field : Members(fields)) {
        std::string type = field->name == "Hide" ? "std::string" : DetermineTargetDataType(*field);
        out += "    " + type + " " + field->name + "{};\n";
    }
    if (!fields.empty()) out += "\n";
    out += std::string("    static const ") + Lib + "FieldTable& Table();\n";
    out +=
        std::string("    const ") + Lib + "FieldTable& GetFieldTable() const override { return Table(); }\n";
    out += std::string("    void Publish(") + Lib + "MessageDispatcher& messageDispatcher, " + Lib +
           "MessageBuffer& msgbuf) override;\n";
    out += "};\n\n}  // namespace " + CppNamespace() + "\n";
    return out;
}

// Builds the definitions that belong to RecordHeader: the field table and Publish. The member list
// and its order come from the same Members function, so each pointer to member names a declared
// member.
std::string CppMessageCodeGenerator::RecordSource(const std::string& className,
                                                  const FieldDefinitionList& fields) {
    CheckClass(className, fields);
    std::string shortName = ShortName(className);
    // The table's type name loses the six characters of the class: prefix and keeps all the rest,
    // not just the short name: class:Engine is entered as Engine.
    std::string typeName = className.starts_with("class:") ? className.substr(6) : className;
    std::string out = Banner;
    out += "#include \"" + shortName + ".hpp\"\n\n";
    out += "#include \"" + DispatcherName(project) + ".hpp\"\n";
    for (const std::string& type : NestedTypes(fields)) out += "#include \"" + type + ".hpp\"\n";
    out += "#include \"simulation/connectivity/messages/FieldTable.hpp\"\n\n";
    out += "namespace " + CppNamespace() + " {\n\n";
    out += std::string("const ") + Lib + "FieldTable& " + shortName + "::Table() {\n";
    // A static inside the function is built on the first call, once even with several threads, so
    // the table does not depend on the order in which source files are initialised.
    out += std::string("    static const auto table = ") + Lib + "FieldTableBuilder<" + shortName + ">(" +
           Literal(typeName) + ")\n";
    for (const MessageFieldDefinition* field : Members(fields)) {
        out += "        .Member(" + Literal(field->name) + ", &" + shortName + "::" + field->name;
        if (field->name == "Hide") {
            out += ", Zyvo::Field::HiddenField{}";
        } else {
            out += ", Zyvo::Field::FieldDisplayName{" + Literal(field->name) + "}";
            if (!field->description.empty()) {
                out += ", Zyvo::Field::FieldDescription{" + Literal(field->description) + "}";
            }
        }
        out += ")\n";
    }
    out += "        .Build();\n    return *table;\n}\n\n";
    // The generated Publish acts only on this project's dispatcher; with one of another type the
    // cast gives null and the call does nothing.
    out += "void " + shortName + "::Publish(" + Lib + "MessageDispatcher& messageDispatcher, " + Lib +
           "MessageBuffer& msgbuf) {\n";
    out +=
        "    if (auto* dispatcher = dynamic_cast<" + DispatcherName(project) + "*>(&messageDispatcher)) {\n";
    // The pointer from shared_from_this is cast back to the class, which is sure because the
    // method runs on an object of it. The record has to be owned by a shared_ptr already.
    out += "        dispatcher->Publish" + shortName + "(std::static_pointer_cast<" + shortName +
           ">(shared_from_this()), msgbuf);\n    }\n}\n\n";
    out += "}  // namespace " + CppNamespace() + "\n";
    return out;
}

// Builds one Publish method and one event per definition; the method only raises the event. For a
// short name Engine these are PublishEngine and MessageEngine, and the first is the name that the
// record's own Publish calls.
std::string CppMessageCodeGenerator::DispatcherHeader(const std::string& projectName,
                                                      const DefinitionMap& definitions) {
    // An empty project name is let through: the dispatcher is then called plain MessageDispatcher.
    if (!projectName.empty() && !IsIdentifier(projectName)) {
        throw Zyvo::ArgumentException("The project name " + projectName + " is not a C++ identifier.");
    }
    std::string out = Banner;
    out += "#pragma once\n\n#include <memory>\n\n#include \"core/Event.hpp\"\n";
    out += "#include \"simulation/connectivity/messages/MessageBuffer.hpp\"\n";
    out += "#include \"simulation/connectivity/messages/MessageDispatcher.hpp\"\n\n";
    out += "namespace " + CppNamespace() + " {\n\n";
    for (const auto& [name, fields] : definitions) out += "class " + ShortName(name) + ";\n";
    out += "\nclass " + DispatcherName(projectName) + " : public " + Lib + "MessageDispatcher {\npublic:\n";
    bool first = true;
    for (const auto& [name, fields] : definitions) {
        std::string shortName = ShortName(name);
        if (!IsIdentifier(shortName)) {
            throw Zyvo::ArgumentException("The class name " + name + " does not end in a C++ identifier.");
        }
        if (!first) out += "\n";
        first = false;
        out += "    void Publish" + shortName + "(std::shared_ptr<" + shortName + "> aMsg, " + Lib +
               "MessageBuffer& msgbuf) {\n";
        out += "        Message" + shortName + ".Raise(std::move(aMsg), msgbuf);\n    }\n";
        out += "    Zyvo::Event<std::shared_ptr<" + shortName + ">, " + Lib + "MessageBuffer&> Message" +
               shortName + ";\n";
    }
    out += "};\n\n}  // namespace " + CppNamespace() + "\n";
    return out;
}

// All checks run before the base class starts, because a clash found halfway would leave a mixed
// folder of new and old files.
void CppMessageCodeGenerator::Generate(const DefinitionMap& definitions) {
    // Each class and the dispatcher get files named after their short names, in one folder.
    std::map<std::string, std::string> files;
    for (const auto& [name, fields] : definitions) {
        CheckClass(name, fields);
        // The record's header would get the same path as the dispatcher's, and one would overwrite
        // the other.
        if (ShortName(name) == DispatcherName(project)) {
            throw Zyvo::ArgumentException("The class " + name + " has the short name of the dispatcher " +
                                          DispatcherName(project) + ".");
        }
        // emplace keeps an existing entry and returns it, so the message can name both classes
        // that share the short name.
        auto [previous, added] = files.emplace(ShortName(name), name);
        if (!added) {
            throw Zyvo::ArgumentException("The classes " + previous->second + " and " + name +
                                          " have the same short name " + ShortName(name) + ".");
        }
    }
    // The text is thrown away; the call is made for its exceptions, so that a bad project name is
    // refused before the first file is written.
    DispatcherHeader(project, definitions);
    MessageCodeGenerator::Generate(definitions);
}

void CppMessageCodeGenerator::GenerateMessageClass(const std::string& className,
                                                   const FieldDefinitionList& fields) {
    std::string shortName = ShortName(className);
    std::string header = RecordHeader(className, fields);
    std::string source = RecordSource(className, fields);
    // The path is joined as plain text, so destinationpath has to end in a separator itself.
    WriteFile(destinationpath + shortName + ".hpp", header);
    WriteFile(destinationpath + shortName + ".cpp", source);
}

void CppMessageCodeGenerator::GenerateMessageDispatcher(const std::string& projectName,
                                                        const DefinitionMap& definitions) {
    WriteFile(destinationpath + DispatcherName(projectName) + ".hpp",
              DispatcherHeader(projectName, definitions));
}

}  // namespace Zyvo::Util::Messages
