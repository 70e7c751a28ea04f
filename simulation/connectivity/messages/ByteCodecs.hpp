#pragma once

#include "simulation/connectivity/messages/IFormatedReaderWriter.hpp"

namespace Zyvo::Util::Messages {

// Every byte to the end of the data, as a copy; writes a byte array only.
class BytesToTheEnd : public IFormatedReaderWriter {
public:
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
};

// "VA", payload, "VA" to the end of the data; the markers are written but not checked when read.
class VABytesToTheEnd : public IFormatedReaderWriter {
public:
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
};

// size bytes as a copy; writes the whole array given, whatever its length.
class FixedByteArray : public IFormatedReaderWriter {
public:
    explicit FixedByteArray(int size) : _size(size) {}
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    int FixedLength() const override { return _size; }

private:
    int _size;
};

// size bytes that are skipped: read as 0, written as nothing. They must lie inside the data all the same,
// so that a short buffer reads as an incomplete telegram.
class FixedSizeIgnore : public IFormatedReaderWriter {
public:
    explicit FixedSizeIgnore(int size) : _size(size) {}
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    int FixedLength() const override { return _size; }

private:
    int _size;
};

}  // namespace Zyvo::Util::Messages
