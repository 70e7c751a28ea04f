#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>

#include "simulation/connectivity/messages/ClassDataMapper.hpp"
#include "simulation/connectivity/messages/MessageFieldDefinition.hpp"
#include "simulation/kernel/OrderedMap.hpp"

namespace Zyvo::Util::Messages {

class MessageCodeGenerator;

// Class name to its fields in wire order, enumerated in insertion order.
using DefinitionMap = Zyvo::Util::Collections::OrderedMap<std::string, FieldDefinitionList>;

// Reads and writes telegram definition files. One statement per line, cut at white space:
//   one token        a class line: the class name (or "class:" and the name); field lines follow
//   two tokens       ignored
//   three to six     a field: name, repeat, type [, validation [, alias [, description]]]
// Written back in columns starting at 0, 30, 60 and 80, 100 characters a line, without alias and
// description; files are appended to.
class DefFileHandler {
public:
    DefFileHandler();
    ~DefFileHandler();

    // Switching on creates a generator for the project "Project"; switching off drops it.
    bool GenerateCode() const { return usecodegeneration; }
    void SetGenerateCode(bool value);
    MessageCodeGenerator* CodeGenerator() const { return codegenerator.get(); }

    // False on any failure (a file that cannot be read, a repeated class name, a field before the first
    // class); what was parsed before stays. With generation on, a successful read writes the record source
    // of every class held.
    bool Read(const std::filesystem::path& fileName);
    // Parses to the end of the stream; failures are ArgumentExceptions.
    void Read(std::istream& stream);
    bool Write(const std::filesystem::path& fileName) const;
    void Write(std::ostream& stream) const;

    // A mapper for the record's type, from the definition filed under its type name or under "class:" and
    // the name; null without one. Registers the record and the definition first (a type registered
    // already keeps its first entry).
    std::shared_ptr<ClassDataMapper> GetDefinition(
        const RecordPtr& record, std::shared_ptr<IFormatedReaderWriterFactory> factory) const;

    void AddClassDef(const std::string& name, FieldDefinitionList list);
    void RemoveClassDef(const std::string& name);
    void clear();
    // Takes the first class out of the map; false (and an empty pair) when there is none.
    bool FetchFirst(std::pair<std::string, FieldDefinitionList>& first);

    const DefinitionMap& Definitions() const { return aDic; }

private:
    bool usecodegeneration = false;
    std::unique_ptr<MessageCodeGenerator> codegenerator;
    DefinitionMap aDic;
};

// Cuts a line of UTF-8 text at every white-space character, dropping empty pieces.
std::vector<std::string> SplitAtWhiteSpace(std::string_view line);

}  // namespace Zyvo::Util::Messages
