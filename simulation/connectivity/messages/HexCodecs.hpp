#pragma once

#include "simulation/connectivity/messages/BaseToInt.hpp"
#include "simulation/connectivity/messages/IFormatedReaderWriter.hpp"

namespace Zyvo::Util::Messages {

// A number as a fixed count of ASCII hexadecimal digits: read in either case, written in upper case. A value
// that does not fit the digits is an error rather than a skipped field, so later fields never shift.
class HexDigitsCodec : public BaseToInt, public IFormatedReaderWriter {
public:
    explicit HexDigitsCodec(int digits) : _digits(digits) {}
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override;
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override;
    int FixedLength() const override { return _digits; }

private:
    int _digits;
};

class TwoHexByteToInt : public HexDigitsCodec {
public:
    TwoHexByteToInt() : HexDigitsCodec(2) {}
    bool Test();
};
class ThreeHexByteToInt : public HexDigitsCodec {
public:
    ThreeHexByteToInt() : HexDigitsCodec(3) {}
    bool Test();
};
class FourHexByteToInt : public HexDigitsCodec {
public:
    FourHexByteToInt() : HexDigitsCodec(4) {}
    bool Test();
};

}  // namespace Zyvo::Util::Messages
