/*
 * Reads the first entry of a ZIP stream into memory and writes whole archives from memory, using
 * zlib for raw deflate data and checksums. Reading works from the local header alone and never
 * looks at the central directory: it checks the header fields, copies or inflates the data, then
 * compares the checksum. Writing builds the local entries and the directory side by side and joins
 * them at the end. Malformed input and unsupported requests are reported by exceptions, so no
 * partial result is returned.
 */
#include "app/tools/ZipArchive.hpp"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "core/Exceptions.hpp"

namespace Zyvo::Tools::Zip {
namespace {

// Signatures as little-endian numbers: 0x04034b50 is the byte sequence 50 4B 03 04 in the file.
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint16_t kStored = 0, kDeflated = 8;
// The day is in the low five bits, the month in the next four and the years since 1980 above them:
// 1 * 32 + 1 = 0x21.
constexpr std::uint16_t kDosDate = 0x21;  // 1980-01-01
// Deflate never expands data more than about 1032 to 1.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// Callers pass the rest of the sentence, beginning with its verb.
[[noreturn]] void Fail(const std::string& what) { throw FormatException("The model file " + what); }

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: 50 4B gives
// 0x4B50.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) { return U16(p) | (static_cast<std::uint32_t>(U16(p + 2)) << 16); }
std::uint64_t U64(const std::uint8_t* p) { return U32(p) | (static_cast<std::uint64_t>(U32(p + 4)) << 32); }

// On false the buffer may be partly filled. A count of zero succeeds without touching the stream.
bool ReadExactly(std::istream& in, std::uint8_t* to, std::uint64_t count) {
    while (count > 0) {
        auto chunk = static_cast<std::streamsize>(std::min<std::uint64_t>(count, 1u << 30));
        in.read(reinterpret_cast<char*>(to), chunk);
        if (in.gcount() != chunk) return false;
        to += chunk;
        count -= static_cast<std::uint64_t>(chunk);
    }
    return true;
}

// Bytes from the position to the end, or the largest value when the stream cannot tell.
std::uint64_t Remaining(std::istream& in) {
    // Measures by seeking to the end and back, so the read position is unchanged. The largest
    // value lets the caller's length check pass, and a short stream is then noticed while reading.
    std::streampos here = in.tellg();
    if (here < 0) return std::numeric_limits<std::uint64_t>::max();
    in.seekg(0, std::ios::end);
    std::streampos end = in.tellg();
    in.seekg(here);
    if (end < here) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(end - here);
}

// Inflates into a buffer that grows with what the data really yields, never past the size the local header
// records, so a size claimed but not backed by data costs nothing.
void Inflate(std::istream& in, std::uint64_t compressed, std::uint64_t size, std::vector<std::uint8_t>& out) {
    z_stream zs{};
    // Negative window bits select raw deflate data, since ZIP entries carry no zlib header or
    // trailer.
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) throw InvalidOperationException("The inflater cannot start");
    // Releases the inflater on every way out, including the exceptions thrown below.
    std::unique_ptr<z_stream, int (*)(z_stream*)> end(&zs, inflateEnd);
    std::vector<std::uint8_t> chunk(64 * 1024);
    std::uint64_t left = compressed;
    std::size_t produced = 0;
    std::uint8_t spare = 0;
    int status = Z_OK;
    // Starts at four times the compressed size, capped at the recorded size: 1000 compressed bytes
    // claiming 1000000 begin with 4000, then 8000, 16000 and so on.
    out.resize(
        static_cast<std::size_t>(std::min<std::uint64_t>(size, std::max<std::uint64_t>(compressed, 1) * 4)));
    while (status != Z_STREAM_END) {
        if (zs.avail_in == 0) {
            if (left == 0) Fail("has a first entry whose compressed data ends early");
            auto count = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
            if (!ReadExactly(in, chunk.data(), count)) Fail("is truncated inside its first entry");
            zs.next_in = chunk.data();
            zs.avail_in = static_cast<uInt>(count);
            left -= count;
        }
        if (produced == out.size() && out.size() < size) {
            out.resize(static_cast<std::size_t>(
                std::min<std::uint64_t>(size, std::max<std::size_t>(out.size() * 2, 4096))));
        }
        // The buffer was just grown if it could be, so full means that the recorded size is
        // reached. For a size of 0 this holds from the first round.
        bool full = produced == out.size();
        // A byte of room past the end shows data beyond the recorded size.
        zs.next_out = full ? &spare : out.data() + produced;
        zs.avail_out = full ? 1
                            : static_cast<uInt>(std::min<std::size_t>(out.size() - produced,
                                                                      std::numeric_limits<uInt>::max()));
        uInt before = zs.avail_out;
        status = inflate(&zs, Z_NO_FLUSH);
        // Z_BUF_ERROR is not in this list because zlib does not treat it as fatal: it only means
        // that no progress was possible with the current input and room.
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR ||
            status == Z_STREAM_ERROR) {
            Fail("has a corrupt first entry");
        }
        std::size_t wrote = before - zs.avail_out;
        if (full && wrote > 0) Fail("holds more in its first entry than its local header records");
        produced += wrote;
    }
    if (produced != size) Fail("holds less in its first entry than its local header records");
    out.resize(produced);
}

// Low byte first, matching U16; Put32 likewise writes its low half first.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
std::uint32_t Narrow(std::uint64_t v) {
    // 0xFFFFFFFF itself is refused too, because in a 32-bit size field it marks ZIP64 sizes, as
    // ReadFirstEntry reads it.
    if (v > 0xFFFFFFFEu) throw ArgumentException("A ZIP archive past 4 GiB is not written");
    return static_cast<std::uint32_t>(v);
}

std::uint32_t Checksum(std::span<const std::uint8_t> data) {
    uLong crc = crc32(0, nullptr, 0);
    for (std::size_t at = 0; at < data.size();) {
        // zlib takes a 32-bit length here, so large data goes in pieces of 1 GiB, with the running
        // value passed on. Empty data gives 0.
        auto count = static_cast<uInt>(std::min<std::size_t>(data.size() - at, 1u << 30));
        crc = crc32(crc, data.data() + at, count);
        at += count;
    }
    return static_cast<std::uint32_t>(crc);
}

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw InvalidOperationException("The deflater cannot start");
    }
    std::unique_ptr<z_stream, int (*)(z_stream*)> end(&zs, deflateEnd);
    // deflateBound gives the worst-case size, so the single call with Z_FINISH below has room to
    // complete. Narrow rejects oversized data before the cast to uInt could cut its length.
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(Narrow(data.size()))));
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END)
        throw InvalidOperationException("The deflater did not finish");
    out.resize(zs.total_out);
    return out;
}

}  // namespace

std::vector<std::uint8_t> ReadFirstEntry(std::istream& in, std::uint64_t maxBytes) {
    std::uint8_t header[30];
    if (!ReadExactly(in, header, sizeof header)) Fail("is no ZIP archive: it is shorter than a local header");
    if (U32(header) != kLocalHeader) Fail("is no ZIP archive: it does not start with a local header");
    // Offsets in the fixed 30-byte part: flags at 6, method at 8, checksum at 14, compressed and
    // full size at 18 and 22, lengths of name and extra field at 26 and 28.
    std::uint16_t flags = U16(header + 6), method = U16(header + 8);
    std::uint32_t crc = U32(header + 14);
    std::uint64_t compressed = U32(header + 18), size = U32(header + 22);
    std::vector<std::uint8_t> nameAndExtra(static_cast<std::size_t>(U16(header + 26)) + U16(header + 28));
    // The name is not used, but reading past it and the extra field puts the stream at the entry's
    // data.
    if (!ReadExactly(in, nameAndExtra.data(), nameAndExtra.size()))
        Fail("is truncated inside its first local header");
    if ((flags & 1) != 0) throw NotSupportedException("The model file's first entry is encrypted");
    if ((flags & 8) != 0) {
        Fail("leaves the sizes of its first entry to a data descriptor after the data, so it cannot be read");
    }
    // Either size at its maximum sends both to the ZIP64 field, which in a local header holds the
    // full size first and the compressed size second.
    if (compressed == 0xFFFFFFFFu || size == 0xFFFFFFFFu) {
        std::span<const std::uint8_t> extra(nameAndExtra.data() + U16(header + 26), U16(header + 28));
        bool found = false;
        while (extra.size() >= 4 && !found) {
            std::uint16_t id = U16(extra.data()), length = U16(extra.data() + 2);
            // A record longer than what is left ends the search, which then fails as not found.
            // Otherwise a record with 16 bytes of data advances by 20, its id and length included.
            if (length > extra.size() - 4) break;
            if (id == 1 && length >= 16) {
                size = U64(extra.data() + 4);
                compressed = U64(extra.data() + 12);
                found = true;
            }
            extra = extra.subspan(4 + length);
        }
        if (!found) Fail("records ZIP64 sizes for its first entry without the field that holds them");
    }
    if (method != kStored && method != kDeflated) {
        throw NotSupportedException("The model file's first entry uses the compression method " +
                                    std::to_string(method) + ", which cannot be read");
    }
    if (size > maxBytes) {
        Fail("has a first entry of " + std::to_string(size) + " bytes, more than the limit of " +
             std::to_string(maxBytes));
    }
    // Must come after the name and extra field are read, so that it counts from the start of the
    // data.
    std::uint64_t remaining = Remaining(in);
    if (compressed > remaining) {
        Fail("is truncated: its first entry needs " + std::to_string(compressed) + " bytes, " +
             std::to_string(remaining) + " remain");
    }
    if (method == kStored && compressed != size) Fail("stores its first entry with two different sizes");
    // Dividing the size avoids a product that could overflow, and the added 1 leaves slack for
    // rounding: 10 compressed bytes allow a size up to 12383.
    if (method == kDeflated && size / kMaxDeflateRatio > compressed + 1) {
        Fail("claims more for its first entry than its compressed data can hold");
    }
    std::vector<std::uint8_t> out;
    if (method == kStored) {
        // In pieces, so that a stream that could not tell its length costs only what it holds.
        for (std::uint64_t read = 0; read < size;) {
            // Pieces of 1 MiB: a size of 2.5 MiB is read as 1, 1 and 0.5.
            auto piece = std::min<std::uint64_t>(size - read, 1u << 20);
            out.resize(static_cast<std::size_t>(read + piece));
            if (!ReadExactly(in, out.data() + read, piece)) Fail("is truncated inside its first entry");
            read += piece;
        }
    } else {
        Inflate(in, compressed, size, out);
    }
    // The checksum covers the uncompressed bytes, so it can be compared only after inflating.
    if (Checksum(out) != crc) Fail("fails the checksum of its first entry");
    return out;
}

std::vector<std::uint8_t> WriteArchive(std::span<const Entry> entries) {
    std::vector<std::uint8_t> out, directory;
    for (const Entry& entry : entries) {
        // Declared outside the condition because stored may point into it until the end of the
        // round.
        std::vector<std::uint8_t> deflated;
        if (entry.compress) deflated = Deflate(entry.data);
        std::span<const std::uint8_t> stored =
            entry.compress ? std::span<const std::uint8_t>(deflated) : entry.data;
        std::uint32_t crc = Checksum(entry.data);
        // Taken before the local header is appended, since the directory record must point at that
        // header's signature.
        std::uint32_t offset = Narrow(out.size());
        // The run of fields that local and central headers share in the same order; each writes
        // its own signature before it and its own remainder after it.
        auto header = [&](std::vector<std::uint8_t>& to) {
            Put16(to, 20);  // version needed
            Put16(to, 0);   // flags
            Put16(to, entry.compress ? kDeflated : kStored);
            Put16(to, 0);  // time
            Put16(to, kDosDate);
            Put32(to, crc);
            Put32(to, Narrow(stored.size()));
            Put32(to, Narrow(entry.data.size()));
            Put16(to, static_cast<std::uint16_t>(entry.name.size()));
            Put16(to, 0);  // extra
        };
        // Checked before header runs, where the length is cut to 16 bits.
        if (entry.name.size() > 0xFFFF)
            throw ArgumentException("A ZIP entry name is longer than 65535 bytes");
        Put32(out, kLocalHeader);
        header(out);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        out.insert(out.end(), stored.begin(), stored.end());

        Put32(directory, kCentralHeader);
        Put16(directory, 20);  // made by
        header(directory);
        Put16(directory, 0);  // comment
        Put16(directory, 0);  // disk
        Put16(directory, 0);  // internal attributes
        Put32(directory, 0);  // external attributes
        Put32(directory, offset);
        directory.insert(directory.end(), entry.name.begin(), entry.name.end());
    }
    if (entries.size() > 0xFFFF)
        throw ArgumentException("A ZIP archive of more than 65535 entries is not written");
    // Taken before the directory is appended, so it is the position where the directory begins.
    std::uint32_t directoryOffset = Narrow(out.size());
    out.insert(out.end(), directory.begin(), directory.end());
    Put32(out, kEndOfDirectory);
    Put16(out, 0);
    Put16(out, 0);
    // The count is written twice: entries on this disk, then entries in total. With no entries the
    // archive is just this 22-byte end record.
    Put16(out, static_cast<std::uint16_t>(entries.size()));
    Put16(out, static_cast<std::uint16_t>(entries.size()));
    Put32(out, Narrow(directory.size()));
    Put32(out, directoryOffset);
    Put16(out, 0);
    return out;
}

}  // namespace Zyvo::Tools::Zip
