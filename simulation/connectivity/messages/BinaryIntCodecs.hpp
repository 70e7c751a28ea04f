#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "simulation/connectivity/messages/BaseToInt.hpp"
#include "simulation/connectivity/messages/IFormatedReaderWriter.hpp"

namespace Zyvo::Util::Messages {

// A binary integer whose wire bytes carry the value's bits at the given shifts, in wire order.
class ShiftedIntCodec : public BaseToInt, public IFormatedReaderWriter {
public:
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    int FixedLength() const override { return _width; }

protected:
    ShiftedIntCodec(std::initializer_list<int> shifts);

private:
    std::array<int, 4> _shifts{};
    int _width = 0;
};

// Two 16-bit words, each high byte first, the low word first: 25,687,412 travels as F5 74 01 87.
class DWORDToInt : public ShiftedIntCodec {
public:
    DWORDToInt() : ShiftedIntCodec({8, 0, 24, 16}) {}
    bool Test();
};
class FourByteToInt : public ShiftedIntCodec {
public:
    FourByteToInt() : ShiftedIntCodec({24, 16, 8, 0}) {}
    bool Test();
};
class ThreeByteToInt : public ShiftedIntCodec {
public:
    ThreeByteToInt() : ShiftedIntCodec({16, 8, 0}) {}
};
class TwoByteToInt : public ShiftedIntCodec {
public:
    TwoByteToInt() : ShiftedIntCodec({8, 0}) {}
    bool Test();
};
class SmallEndianTwoByteToInt : public ShiftedIntCodec {
public:
    SmallEndianTwoByteToInt() : ShiftedIntCodec({0, 8}) {}
};
class OneByteToInt : public ShiftedIntCodec {
public:
    OneByteToInt() : ShiftedIntCodec({0}) {}
};

// One byte read as the character of the same code; writes a character value only.
class OneByteToChar : public IFormatedReaderWriter {
public:
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    int FixedLength() const override { return 1; }
};

}  // namespace Zyvo::Util::Messages
