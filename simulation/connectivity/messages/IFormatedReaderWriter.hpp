#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "simulation/connectivity/ConnectivityErrors.hpp"
#include "simulation/connectivity/messages/FieldValue.hpp"

namespace Zyvo::Util::Messages {

// One field codec. Neither operation checks beforehand that the field lies inside the data: one that would
// reach past the end fails with IndexOutOfRangeException and touches nothing outside the array.
class IFormatedReaderWriter {
public:
    virtual ~IFormatedReaderWriter() = default;
    // Decodes the field that starts at offset; returns the offset just behind it.
    virtual int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) = 0;
    // Encodes value at offset; returns the offset just behind what was written.
    virtual int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) = 0;
    // The number of bytes every read takes, and the only bytes it looks at; 0 when that varies.
    virtual int FixedLength() const { return 0; }
};

class IFormatedReaderWriterFactory {
public:
    virtual ~IFormatedReaderWriterFactory() = default;
    // The codec of a definition's type text, or null when the text names none.
    virtual std::shared_ptr<IFormatedReaderWriter> CreateReader(const std::string& name) = 0;
};

// Fails unless [offset, offset + count) lies inside an array of size bytes.
inline void CheckRange(std::size_t size, long long offset, long long count) {
    if (offset < 0 || count < 0 || offset + count > static_cast<long long>(size)) {
        throw Zyvo::Util::IndexOutOfRangeException();
    }
}

}  // namespace Zyvo::Util::Messages
