#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

// The ZIP container of model files.
namespace Zyvo::Tools::Zip {

// The first entry of the archive at the stream's position, whatever its name, inflated whole by the sizes
// its local header records (ZIP64 sizes included). Checked before the buffer is allocated: the size limit,
// that the compressed data is in the stream, and that deflated data could hold the size claimed; then the
// checksum. Throws FormatException for no archive, a size left to a trailing data descriptor, a truncated,
// oversized or corrupt entry; NotSupportedException for an encrypted entry or a method other than stored
// and deflated.
std::vector<std::uint8_t> ReadFirstEntry(std::istream& in, std::uint64_t maxBytes);

struct Entry {
    std::string name;
    std::span<const std::uint8_t> data;
    // Deflated; stored otherwise.
    bool compress = true;
};

// An archive of the entries in order: local headers with their sizes, a central directory and its end
// record, every time stamp 1980-01-01 00:00, so equal input gives equal bytes. Throws ArgumentException for
// an entry or archive past 4 GiB.
std::vector<std::uint8_t> WriteArchive(std::span<const Entry> entries);

}  // namespace Zyvo::Tools::Zip
