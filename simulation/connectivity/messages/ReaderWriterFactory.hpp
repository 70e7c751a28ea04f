#pragma once

#include "simulation/connectivity/messages/IFormatedReaderWriter.hpp"

namespace Zyvo::Util::Messages {

// The codec keywords of this library. A keyword is the codec's class name; the parameters of the sized,
// padded and separated codecs go in parentheses before or after it, separated by commas. A character
// parameter is the character itself or its code as 0xHH (for a blank, or a comma among other parameters):
//   "(4)FixedSizedInt"  "(7,2)FixedSizedFloat"  "(10)FixedSizedString"  "(6,0x20,true)FixedSizedPaddedString"
//   "(3)FixedByteArray"  "(2)FixedSizeIgnore"  "(0x30)PaddedStringToInt"  "IntBeforeSeparator(;)"
//   "StringBeforeSeparator(;)"
// The generator reads a member's kind from the ends of the text, so the integer codecs keep "Int" at the
// end and the separated integer keeps "IntBefore" at the start.
class ReaderWriterFactory : public IFormatedReaderWriterFactory {
public:
    std::shared_ptr<IFormatedReaderWriter> CreateReader(const std::string& name) override;
};

}  // namespace Zyvo::Util::Messages
