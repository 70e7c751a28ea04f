/*
 * Finds a named text source, decodes disk files in memory and feeds the lines to a callback.
 * ReadFile picks the source and Read passes its stream to ForEachLine, so resources and files
 * share one path. The single instance carries the namespace, path and resources that steer the
 * lookup, so set them before calling ReadFile.
 */
#include "simulation/flow/FileReader.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/TextDecoding.hpp"
#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Util::IO {

namespace {

std::unique_ptr<std::istream> OpenDecoded(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Zyvo::IOException("Could not open file " + path);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (file.bad()) throw Zyvo::IOException("Could not read file " + path);
    return std::make_unique<std::istringstream>(DecodeText(bytes));
}

bool IsFile(const std::string& path) {
    std::error_code error;
    // The error_code overload turns a failed lookup into false instead of an exception.
    return std::filesystem::exists(path, error);
}

}  // namespace

FileReader::FileReader() {
    const DLLResources::ResourceModule* module = DLLResources::ResourceModule::EntryModule();
    if (module == nullptr) module = DLLResources::ResourceModule::LibraryModule();
    _textresources = std::make_shared<DLLResources::TextFileResources>(module);
}

FileReader* FileReader::instance() {
    static FileReader reader;
    return &reader;
}

void FileReader::Read(std::istream& reader, const LineHandler& handleline) {
    ForEachLine(reader, handleline);
}

bool FileReader::ReadFile(const std::string& filename, const LineHandler& handleline) {
    try {
        std::unique_ptr<std::istream> source;
        if (_textresources) {
            try {
                // Only a missing key falls through to disk; another standard exception reaches the
                // outer catch and yields false.
                source = _textresources->Get(_defaultnamespace + filename);
            } catch (const Zyvo::KeyNotFoundException&) {
                source = nullptr;
            }
        }
        if (!source) {
            if (IsFile(filename)) {
                source = OpenDecoded(filename);
            } else if (!_defaultpath.empty() && IsFile(_defaultpath + filename)) {
                // With path "data/" and name "a.txt", this opens "data/a.txt" once "a.txt" was not
                // found.
                source = OpenDecoded(_defaultpath + filename);
            } else {
                return false;
            }
        }
        // Standard exceptions from handleline also end in the catch below; lines already delivered
        // are not undone.
        Read(*source, handleline);
        return true;
    } catch (const std::exception& error) {
        if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) {
            env->ErrorLog(std::string("FileReader  ") + error.what());
        }
        return false;
    }
}

}  // namespace Zyvo::Util::IO
