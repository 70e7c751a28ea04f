#pragma once

#include <string>

#include "simulation/connectivity/messages/BaseToInt.hpp"
#include "simulation/connectivity/messages/IFormatedReaderWriter.hpp"

namespace Zyvo::Util::Messages {

// size bytes of decimal text, zero-filled on the left; unreadable text reads as 0.
class FixedSizedInt : public BaseToInt, public IFormatedReaderWriter {
public:
    explicit FixedSizedInt(int size) : _size(size) {}
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    int FixedLength() const override { return _size; }
    bool Test();

private:
    int _size;
};

// size bytes of decimal text with a fixed number of decimals, invariant culture ("." separator) so that
// the wire format does not depend on the machine. Unreadable text reads as the integer 0.
class FixedSizedFloat : public BaseToFloat, public IFormatedReaderWriter {
public:
    FixedSizedFloat(int size, int decimals);
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    int FixedLength() const override { return _size; }
    bool Test();
    // The pattern built from size and decimals, such as "0000.00".
    const std::string& Pattern() const { return _pattern; }

private:
    int _size;
    int _decimals;
    std::string _pattern;
};

// size bytes of text, one character per byte; written blank-filled. Text that does not fit is an error.
class FixedSizedString : public IFormatedReaderWriter {
public:
    explicit FixedSizedString(int size) : _size(size) {}
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    int FixedLength() const override { return _size; }

private:
    int _size;
};

// size bytes of text aligned against padding: the text ends at the field's end when rightpadded, else it
// starts at the field's start. Text that does not fit is an error.
class FixedSizedPaddedString : public IFormatedReaderWriter {
public:
    FixedSizedPaddedString(int size, char paddingChar, bool rightpadded)
        : _size(size), _padding(static_cast<std::uint8_t>(paddingChar)), _rightpadded(rightpadded) {}
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    int FixedLength() const override { return _size; }

private:
    int _size;
    std::uint8_t _padding;
    bool _rightpadded;
};

// Every byte to the end of the data as text; writes the UTF-8 bytes of the value's text.
class StringToTheEnd : public IFormatedReaderWriter {
public:
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
};

// Padding, decimal digits, padding. Read only; returns the offset just behind the digits.
class PaddedStringToInt : public BaseToInt, public IFormatedReaderWriter {
public:
    char PaddingChar() const { return _paddingChar; }
    void SetPaddingChar(char value) { _paddingChar = value; }
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;

private:
    char _paddingChar = ' ';
};

// Decimal digits up to a separator byte.
class IntBeforeSeparator : public BaseToInt, public IFormatedReaderWriter {
public:
    explicit IntBeforeSeparator(char separator) : _separator(separator) {}
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    bool Test();

private:
    char _separator;
};

// ASCII text up to a separator byte.
class StringBeforeSeparator : public BaseToInt, public IFormatedReaderWriter {
public:
    explicit StringBeforeSeparator(char separator) : _separator(separator) {}
    char Separator() const { return _separator; }
    void SetSeparator(char value) { _separator = value; }
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    // Switches the separator to "." for its samples.
    bool Test();

private:
    char _separator;
};

}  // namespace Zyvo::Util::Messages
