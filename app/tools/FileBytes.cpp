/*
 * Reads whole files with a size limit, and hands replacing writes to Files::WriteReplacing.
 */
#include "app/tools/FileBytes.hpp"

#include <fstream>
#include <string>

#include "core/Exceptions.hpp"
#include "core/Files.hpp"

namespace Zyvo::Tools {

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException("The file '" + path.string() + "' cannot be opened");
    std::error_code error;
    // Opening alone proves too little: on some platforms a directory opens as a stream too.
    if (!std::filesystem::is_regular_file(path, error))
        throw IOException("'" + path.string() + "' is no file");
    auto size = static_cast<std::streamoff>(std::filesystem::file_size(path, error));
    // On an error file_size returns a huge value, so this test comes before the size is used.
    if (error) throw IOException("The file '" + path.string() + "' cannot be read");
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<std::uint64_t>(size) > maxBytes) {
        throw IOException("The file '" + path.string() + "' holds " + std::to_string(size) +
                          " bytes, more than " + std::to_string(maxBytes));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // Catches a file that became shorter after its size was taken.
    if (in.gcount() != size) throw IOException("The file '" + path.string() + "' cannot be read to its end");
    return bytes;
}

void WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    Files::WriteReplacing(path, bytes);
}

}  // namespace Zyvo::Tools
