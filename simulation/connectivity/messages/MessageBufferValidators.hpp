#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Zyvo::Util::Messages {

// A check of the whole buffered byte array before any parsing.
class IMessageBufferValidator {
public:
    virtual ~IMessageBufferValidator() = default;
    virtual bool IsBufferOK(std::span<const std::uint8_t> data) = 0;
};

class EmptyValidator : public IMessageBufferValidator {
public:
    bool IsBufferOK(std::span<const std::uint8_t>) override { return true; }
};

// Transformations of a buffer, for a project to implement.
class IMessagePreProcessor {
public:
    virtual ~IMessagePreProcessor() = default;
    virtual std::vector<std::uint8_t> PreProcess(std::span<const std::uint8_t> data) = 0;
};

class IMessagePostProcessor {
public:
    virtual ~IMessagePostProcessor() = default;
    virtual std::vector<std::uint8_t> PostProcess(std::span<const std::uint8_t> data) = 0;
};

}  // namespace Zyvo::Util::Messages
