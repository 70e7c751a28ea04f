#include "simulation/connectivity/messages/MessageCodeGenerator.hpp"

#include <fstream>

#include "core/Text.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Messages {
namespace {
constexpr const char* NL = "\n";

void WriteFile(const std::string& path, const std::string& text) {
    try {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
    } catch (const std::exception&) {
    }
}
}  // namespace

MessageCodeGenerator::MessageCodeGenerator(std::string projectName)
    : MessageCodeGenerator(std::move(projectName), std::filesystem::path()) {}

MessageCodeGenerator::MessageCodeGenerator(std::string projectName, const std::filesystem::path& destination)
    : project(std::move(projectName)) {
    usingcode = std::string("using System;") + NL + "using System.Collections.Generic;" + NL +
                "using System.Linq;" + NL + "using System.Text;" + NL + "using Zyvo.Field;" + NL;
    namespacecode = "Zyvo.Messages";
    if (!project.empty()) namespacecode += "." + project;
    UseFolder(destination);
    publish =
        std::string(
            "\t\tpublic override void Publish(MessageDispatcher messageDispatcher, MessageBuffer msgbuf)") +
        NL + "\t\t{" + NL +
        "\t\t\tif (messageDispatcher is REPLACEWITHPROJECTNAMEMessageDispatcher) "
        "((REPLACEWITHPROJECTNAMEMessageDispatcher)messageDispatcher).PublishREPLACEWITHCLASSNAME(this, "
        "msgbuf);" +
        NL + "\t\t}";
    publishmsg =
        std::string(
            "public void PublishREPLACEWITHCLASSNAME(REPLACEWITHCLASSNAME aMsg, MessageBuffer msgbuf)") +
        NL + "\t\t{" + NL + "\t\t\tif (MessageREPLACEWITHCLASSNAME  != null)" + NL + "\t\t\t{" + NL +
        "\t\t\t  MessageREPLACEWITHCLASSNAME(aMsg, msgbuf);" + NL + "\t\t\t}" + NL + "\t\t}" + NL +
        "\t\tpublic delegate void REPLACEWITHCLASSNAMEHandler(REPLACEWITHCLASSNAME message, MessageBuffer "
        "msgbuf);" +
        NL + "\t\tpublic event REPLACEWITHCLASSNAMEHandler MessageREPLACEWITHCLASSNAME;" + NL;
}

void MessageCodeGenerator::UseFolder(const std::filesystem::path& destination) {
    std::filesystem::path folder = destination;
    try {
        if (folder.empty()) folder = std::filesystem::current_path() / "GeneratedCode";
        destinationpath = (folder / "").string();
        std::filesystem::create_directories(folder);
    } catch (const std::exception& failure) {
        Zyvo::Simulator::KernelLog::ErrorLog("Could not generate code in " + destinationpath + " :" +
                                             failure.what());
    }
}

std::string MessageCodeGenerator::ShortName(const std::string& className) {
    std::string name = className.starts_with("class:") ? className.substr(6) : className;
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

void MessageCodeGenerator::Generate(const DefinitionMap& definitions) {
    for (const auto& [name, fields] : definitions) GenerateMessageClass(name, fields);
    GenerateMessageDispatcher(project, definitions);
}

std::string MessageCodeGenerator::DetermineTargetDataType(const MessageFieldDefinition& field) {
    const std::string& type = field.type;
    if (type.empty() || type.ends_with("String")) return "string";
    if (type.ends_with("Int") || type.starts_with("IntBefore")) return "int";
    if (type.ends_with("Float")) return "float";
    if (type.ends_with("Char")) return "char";
    if (type.ends_with("Byte")) return "byte";
    if (type.starts_with("class:")) return type.substr(6);
    return "string";
}

void MessageCodeGenerator::GenerateMessageClass(const std::string& className,
                                                const FieldDefinitionList& fields) {
    std::string shortName = ShortName(className);
    std::string out;
    auto line = [&out](const std::string& text) { out += text + NL; };
    line(usingcode);
    line("namespace " + namespacecode);
    line(std::string("{") + NL);
    line("\t[Serializable]");
    line("\tpublic class " + shortName + " : BaseMessageDataStructure");
    line("\t{");
    bool hidden = false;
    for (const std::shared_ptr<MessageFieldDefinition>& field : fields) {
        if (field->name == "Hide") {
            if (!hidden) line("\t\t[HiddenField()]\n\t\tpublic string Hide;\n");
            hidden = true;
            continue;
        }
        std::string member = "\t\t[FieldDisplayName(\"" + field->name + "\")]\n";
        if (!field->description.empty()) member += "\t\t[FieldDescription(\"" + field->description + "\")]\n";
        member += "\t\tpublic " + DetermineTargetDataType(*field) + " " + field->name + "; ";
        line(member);
    }
    line("");
    line(Zyvo::ReplaceAll(Zyvo::ReplaceAll(publish, "REPLACEWITHCLASSNAME", shortName),
                          "REPLACEWITHPROJECTNAME", project));
    line("\t}");
    line("}");
    WriteFile(destinationpath + shortName + ".cs", out);
}

void MessageCodeGenerator::GenerateMessageDispatcher(const std::string& projectName,
                                                     const DefinitionMap& definitions) {
    std::string out;
    auto line = [&out](const std::string& text) { out += text + NL; };
    line(usingcode);
    line("namespace " + namespacecode);
    line(std::string("{") + NL);
    line(Zyvo::ReplaceAll("\tpublic class REPLACEWITHPROJECTNAMEMessageDispatcher : MessageDispatcher",
                          "REPLACEWITHPROJECTNAME", projectName));
    line("\t{");
    line("\t#region  Message");
    for (const auto& [name, fields] : definitions) {
        line("\t\t" + Zyvo::ReplaceAll(publishmsg, "REPLACEWITHCLASSNAME", ShortName(name)));
    }
    line("\t#endregion ");
    line("\t}");
    line("}");
    WriteFile(destinationpath + projectName + "MessageDispatcher.cs", out);
}

}  // namespace Zyvo::Util::Messages
