#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "simulation/connectivity/messages/DefFileHandler.hpp"

namespace Zyvo::Util::Messages {

// Writes, from telegram definitions, one record class per telegram type and one dispatcher class per
// project, from fixed templates in the record language of the original device projects (a class deriving
// from BaseMessageDataStructure with annotated public fields, a dispatcher with one event per type).
// Write failures are swallowed: a file is left as far as it got and generation goes on.
// CppMessageCodeGenerator writes the same definitions as C++ sources of this library.
class MessageCodeGenerator {
public:
    // Writes to the folder "GeneratedCode" of the current folder, which it creates; a failure to create it
    // is logged as "Could not generate code in " + path + " :" + message.
    explicit MessageCodeGenerator(std::string projectName);
    virtual ~MessageCodeGenerator() = default;

    virtual void Generate(const DefinitionMap& definitions);
    virtual void GenerateMessageDispatcher(const std::string& projectName, const DefinitionMap& definitions);
    virtual void GenerateMessageClass(const std::string& className, const FieldDefinitionList& fields);
    virtual std::string DetermineTargetDataType(const MessageFieldDefinition& field);

    // The folder the files go to, with a trailing separator.
    const std::string& DestinationPath() const { return destinationpath; }
    void SetDestinationPath(std::string value) { destinationpath = std::move(value); }
    const std::string& Project() const { return project; }
    void SetProject(std::string value) { project = std::move(value); }
    const std::string& Namespace() const { return namespacecode; }

    // The part of a class name after its last "." (and without the prefix "class:").
    static std::string ShortName(const std::string& className);

protected:
    // Writes to the given folder, created if missing.
    MessageCodeGenerator(std::string projectName, const std::filesystem::path& destination);

    std::mutex mylock;
    std::string destinationpath;
    std::string project;
    std::string usingcode;
    std::string namespacecode;
    std::string publish;
    std::string publishmsg;

private:
    void UseFolder(const std::filesystem::path& destination);
};

}  // namespace Zyvo::Util::Messages
