#pragma once

#include "simulation/connectivity/messages/MessageCodeGenerator.hpp"

namespace Zyvo::Util::Messages {

// Writes telegram definitions as C++ sources of this library: per type a record class (Short.hpp and
// Short.cpp, with its field table) and per project a dispatcher (ProjectMessageDispatcher.hpp) with one
// event per type, in namespace Zyvo::Messages::Project. Names must be C++ identifiers and are refused
// otherwise, as are names that would clash in the generated code: a field named like its class, like a
// member every record class has (Table, GetFieldTable, Publish, parent, ...) or like a nested type the class
// uses, and two classes of one short name. Texts are written as escaped string literals. Failures are
// errors, not swallowed.
class CppMessageCodeGenerator : public MessageCodeGenerator {
public:
    CppMessageCodeGenerator(std::string projectName, const std::filesystem::path& destination);

    // Checks every name first, so nothing is written for definitions that cannot compile.
    void Generate(const DefinitionMap& definitions) override;
    void GenerateMessageDispatcher(const std::string& projectName, const DefinitionMap& definitions) override;
    void GenerateMessageClass(const std::string& className, const FieldDefinitionList& fields) override;
    // The member's C++ type, from the same rules as the base.
    std::string DetermineTargetDataType(const MessageFieldDefinition& field) override;

    // The texts of the files, without writing them.
    std::string RecordHeader(const std::string& className, const FieldDefinitionList& fields);
    std::string RecordSource(const std::string& className, const FieldDefinitionList& fields);
    std::string DispatcherHeader(const std::string& projectName, const DefinitionMap& definitions);

    static bool IsIdentifier(const std::string& name);
    // A C++ string literal, quotes included.
    static std::string Literal(const std::string& text);

private:
    void CheckClass(const std::string& className, const FieldDefinitionList& fields);
    std::string CppNamespace() const;
    std::string DispatcherName(const std::string& projectName) const;
};

}  // namespace Zyvo::Util::Messages
