#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "simulation/flow/DLLResourceReader.hpp"

namespace Zyvo::Util::IO {

// Reads text sources line by line: an embedded text resource of the name first, then the file on disk.
class FileReader {
public:
    using LineHandler = std::function<void(const std::string&)>;

    static FileReader* instance();

    // True when the whole source was read; false when none was found or reading stopped on an error,
    // which is logged as "FileReader  " and the error's text.
    bool ReadFile(const std::string& filename, const LineHandler& handleline);
    void Read(std::istream& reader, const LineHandler& handleline);

    const std::string& DefaultNamespace() const { return _defaultnamespace; }
    void SetDefaultNamespace(std::string value) { _defaultnamespace = std::move(value); }
    // Put before a file name for the second attempt on disk, as it stands: it must end with a separator.
    const std::string& DefaultPath() const { return _defaultpath; }
    void SetDefaultPath(std::string value) { _defaultpath = std::move(value); }
    const std::shared_ptr<DLLResources::TextFileResources>& TextResources() const { return _textresources; }
    void SetTextResources(std::shared_ptr<DLLResources::TextFileResources> value) {
        _textresources = std::move(value);
    }

private:
    FileReader();

    std::string _defaultnamespace;
    std::string _defaultpath;
    std::shared_ptr<DLLResources::TextFileResources> _textresources;
};

}  // namespace Zyvo::Util::IO
