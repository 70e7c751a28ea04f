/*
 * Reads telegram definitions from text, keeps them by class name, writes them back in columns and
 * makes mappers from them. Reading goes line by line: a line of one word opens a class, and lines
 * of three or more words add fields to the class opened last. What is read adds to the definitions
 * already held, and GetDefinition matches a record to them by its type name.
 */
#include "simulation/connectivity/messages/DefFileHandler.hpp"

#include <fstream>
#include <optional>
#include <sstream>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"
#include "simulation/connectivity/messages/MessageCodeGenerator.hpp"

namespace Zyvo::Util::Messages {
namespace {
// The length of the UTF-8 white-space character at text[i], or 0.
std::size_t WhiteSpaceAt(std::string_view text, std::size_t i) {
    // Bytes past the end read as 0, which no pattern below accepts, so a character cut off at the
    // end of the line is plain text.
    auto at = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0; };
    unsigned char c = at(i);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    if (c == 0xC2 && (at(i + 1) == 0x85 || at(i + 1) == 0xA0)) return 2;
    if (c == 0xE1 && at(i + 1) == 0x9A && at(i + 2) == 0x80) return 3;
    if (c == 0xE2 && at(i + 1) == 0x80) {
        unsigned char d = at(i + 2);
        if ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF) return 3;
    }
    if (c == 0xE2 && at(i + 1) == 0x81 && at(i + 2) == 0x9F) return 3;
    if (c == 0xE3 && at(i + 1) == 0x80 && at(i + 2) == 0x80) return 3;
    return 0;
}

void PadTo(std::string& line, std::size_t column) {
    std::size_t length = Utf16Length(line);
    // Text is never cut: a longer line stays as it is, and the blank its caller added still
    // separates the next value.
    if (length < column) line.append(column - length, ' ');
}
}  // namespace

std::vector<std::string> SplitAtWhiteSpace(std::string_view line) {
    std::vector<std::string> tokens;
    std::string current;
    for (std::size_t i = 0; i < line.size();) {
        if (std::size_t width = WhiteSpaceAt(line, i)) {
            if (!current.empty()) tokens.push_back(std::move(current));
            current.clear();
            i += width;
        } else {
            current += line[i++];
        }
    }
    if (!current.empty()) tokens.push_back(std::move(current));
    return tokens;
}

DefFileHandler::DefFileHandler() = default;
DefFileHandler::~DefFileHandler() = default;

void DefFileHandler::SetGenerateCode(bool value) {
    if (value == usecodegeneration) return;
    usecodegeneration = value;
    if (value) {
        codegenerator = std::make_unique<MessageCodeGenerator>("Project");
    } else {
        codegenerator.reset();
    }
}

bool DefFileHandler::Read(const std::filesystem::path& fileName) {
    try {
        std::ifstream file(fileName, std::ios::binary);
        if (!file) return false;
        // Classes read before a failing line stay in the dictionary, though the caller gets false.
        Read(file);
        if (file.bad()) return false;
    } catch (const std::exception&) {
        return false;
    }
    // Runs outside the try block, so generator exceptions reach the caller. It covers every class
    // held, also those from earlier reads.
    if (usecodegeneration && codegenerator) {
        for (const auto& [name, fields] : aDic) codegenerator->GenerateMessageClass(name, fields);
    }
    return true;
}

void DefFileHandler::Read(std::istream& stream) {
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // A UTF-8 byte order mark left in place would become part of the first class name.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    // The map's entries move when it grows, so the current class is kept by name.
    std::optional<std::string> current;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        std::size_t stop = end == std::string::npos ? text.size() : end;
        std::vector<std::string> tokens = SplitAtWhiteSpace(std::string_view(text).substr(pos, stop - pos));
        pos = stop + 1;
        if (end != std::string::npos && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;

        // Lines of two words are passed over like blank ones and do not close the current class.
        if (tokens.empty() || tokens.size() == 2) continue;
        if (tokens.size() == 1) {
            aDic.Add(tokens[0], FieldDefinitionList{});
            current = tokens[0];
            continue;
        }
        if (!current) throw Zyvo::ArgumentException("A field line comes before the first class line.");
        auto field = std::make_shared<MessageFieldDefinition>();
        field->name = tokens[0];
        field->repeat = tokens[1];
        field->type = tokens[2];
        if (tokens.size() > 3) field->validation = tokens[3];
        if (tokens.size() > 4) field->alias = tokens[4];
        if (tokens.size() > 5) field->description = tokens[5];
        aDic.Find(*current)->push_back(std::move(field));
    }
}

bool DefFileHandler::Write(const std::filesystem::path& fileName) const {
    try {
        // Appends, so definitions already in the file stay in front of the new ones.
        std::ofstream file(fileName, std::ios::binary | std::ios::app);
        if (!file) return false;
        Write(file);
        file.close();
        return !file.fail();
    } catch (const std::exception&) {
        return false;
    }
}

void DefFileHandler::Write(std::ostream& stream) const {
    for (const auto& [name, fields] : aDic) {
        stream << name << '\n';
        for (const std::shared_ptr<MessageFieldDefinition>& field : fields) {
            std::string line = field->name + " ";
            // Values start at columns 30, 60 and 80, counted from 0: Speed and its blank are 6
            // long, so 24 blanks follow.
            PadTo(line, 30);
            line += field->repeat + " ";
            PadTo(line, 60);
            line += field->type + " ";
            PadTo(line, 80);
            line += field->validation + " ";
            PadTo(line, 100);
            stream << line << '\n';
        }
    }
}

std::shared_ptr<ClassDataMapper> DefFileHandler::GetDefinition(
    const RecordPtr& record, std::shared_ptr<IFormatedReaderWriterFactory> factory) const {
    if (!record) return nullptr;
    const std::string& key = record->GetFieldTable().TypeName();
    const FieldDefinitionList* fields = aDic.Find(key);
    // Generated tables carry the type name without the class: prefix, while the definition may be
    // kept under the prefixed name.
    if (fields == nullptr) fields = aDic.Find("class:" + key);
    if (fields == nullptr) return nullptr;
    // The mapper is made from the registry, so the entry has to be there first. As the registry
    // keeps the first entry of a name, a later call with other fields still gets the first ones
    // until Clear.
    ClassDataMapper::Add(MessageClassAndDefinition{record, *fields});
    return ClassDataMapper::CreateClassDefinition(key, std::move(factory));
}

void DefFileHandler::AddClassDef(const std::string& name, FieldDefinitionList list) {
    aDic.Add(name, std::move(list));
}

void DefFileHandler::RemoveClassDef(const std::string& name) { aDic.Remove(name); }

void DefFileHandler::clear() { aDic.Clear(); }

bool DefFileHandler::FetchFirst(std::pair<std::string, FieldDefinitionList>& first) {
    if (aDic.Empty()) {
        first = {};
        return false;
    }
    // Copied out first, as Remove ends the entry; its argument is then the caller's copy, not a
    // key inside the entry being removed.
    first = *aDic.begin();
    aDic.Remove(first.first);
    return true;
}

}  // namespace Zyvo::Util::Messages
