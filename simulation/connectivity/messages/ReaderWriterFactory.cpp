#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"

#include <optional>
#include <vector>

#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "simulation/connectivity/messages/BinaryIntCodecs.hpp"
#include "simulation/connectivity/messages/ByteCodecs.hpp"
#include "simulation/connectivity/messages/HexCodecs.hpp"
#include "simulation/connectivity/messages/TextCodecs.hpp"

namespace Zyvo::Util::Messages {
namespace {
struct Keyword {
    std::string name;
    std::vector<std::string> parameters;
};

std::optional<Keyword> SplitKeyword(const std::string& text) {
    Keyword keyword;
    std::string inner;
    if (text.starts_with('(')) {
        std::size_t close = text.find(')');
        if (close == std::string::npos) return std::nullopt;
        inner = text.substr(1, close - 1);
        keyword.name = text.substr(close + 1);
    } else if (text.ends_with(')')) {
        std::size_t open = text.find('(');
        if (open == std::string::npos) return std::nullopt;
        inner = text.substr(open + 1, text.size() - open - 2);
        keyword.name = text.substr(0, open);
    } else {
        keyword.name = text;
        return keyword;
    }
    // A single character is one parameter, even a comma.
    keyword.parameters = inner.size() == 1 ? std::vector<std::string>{inner} : Zyvo::Split(inner, ',');
    return keyword;
}

std::optional<int> Size(const std::string& text) {
    auto value = Zyvo::ParseInt32(text);
    if (!value || *value < 1 || *value > 1 << 20) return std::nullopt;
    return value;
}

std::optional<char> Character(const std::string& text) {
    if (text.size() == 1) return text[0];
    if (text.size() == 4 && (text.starts_with("0x") || text.starts_with("0X"))) {
        int code = 0;
        for (char c : text.substr(2)) {
            int digit = (c >= '0' && c <= '9')   ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
            if (digit < 0) return std::nullopt;
            code = code * 16 + digit;
        }
        return static_cast<char>(code);
    }
    return std::nullopt;
}

template <class Codec>
std::shared_ptr<IFormatedReaderWriter> Make() {
    return std::make_shared<Codec>();
}
}  // namespace

std::shared_ptr<IFormatedReaderWriter> ReaderWriterFactory::CreateReader(const std::string& text) {
    auto keyword = SplitKeyword(text);
    if (!keyword) return nullptr;
    const std::string& name = keyword->name;
    const std::vector<std::string>& p = keyword->parameters;

    if (p.empty()) {
        using Maker = std::shared_ptr<IFormatedReaderWriter> (*)();
        static const std::pair<const char*, Maker> Plain[] = {
            {"DWORDToInt", Make<DWORDToInt>},
            {"FourByteToInt", Make<FourByteToInt>},
            {"ThreeByteToInt", Make<ThreeByteToInt>},
            {"TwoByteToInt", Make<TwoByteToInt>},
            {"SmallEndianTwoByteToInt", Make<SmallEndianTwoByteToInt>},
            {"OneByteToInt", Make<OneByteToInt>},
            {"OneByteToChar", Make<OneByteToChar>},
            {"TwoHexByteToInt", Make<TwoHexByteToInt>},
            {"ThreeHexByteToInt", Make<ThreeHexByteToInt>},
            {"FourHexByteToInt", Make<FourHexByteToInt>},
            {"StringToTheEnd", Make<StringToTheEnd>},
            {"BytesToTheEnd", Make<BytesToTheEnd>},
            {"VABytesToTheEnd", Make<VABytesToTheEnd>},
            {"PaddedStringToInt", Make<PaddedStringToInt>},
        };
        for (const auto& [known, make] : Plain) {
            if (name == known) return make();
        }
        return nullptr;
    }

    if (p.size() == 1) {
        if (name == "FixedSizedInt" || name == "FixedSizedString" || name == "FixedByteArray" ||
            name == "FixedSizeIgnore") {
            auto size = Size(p[0]);
            if (!size) return nullptr;
            if (name == "FixedSizedInt") return std::make_shared<FixedSizedInt>(*size);
            if (name == "FixedSizedString") return std::make_shared<FixedSizedString>(*size);
            if (name == "FixedByteArray") return std::make_shared<FixedByteArray>(*size);
            return std::make_shared<FixedSizeIgnore>(*size);
        }
        auto c = Character(p[0]);
        if (!c) return nullptr;
        if (name == "IntBeforeSeparator") return std::make_shared<IntBeforeSeparator>(*c);
        if (name == "StringBeforeSeparator") return std::make_shared<StringBeforeSeparator>(*c);
        if (name == "PaddedStringToInt") {
            auto codec = std::make_shared<PaddedStringToInt>();
            codec->SetPaddingChar(*c);
            return codec;
        }
        return nullptr;
    }

    if (p.size() == 2 && name == "FixedSizedFloat") {
        auto size = Size(p[0]);
        auto decimals = Zyvo::ParseInt32(p[1]);
        // A decimal point needs a digit on either side of it.
        if (!size || !decimals || *decimals < 1 || *decimals > *size - 2) return nullptr;
        return std::make_shared<FixedSizedFloat>(*size, *decimals);
    }

    if (p.size() == 3 && name == "FixedSizedPaddedString") {
        auto size = Size(p[0]);
        auto padding = Character(p[1]);
        auto right = Zyvo::ParseBool(p[2]);
        if (!size || !padding || !right) return nullptr;
        return std::make_shared<FixedSizedPaddedString>(*size, *padding, *right);
    }
    return nullptr;
}

}  // namespace Zyvo::Util::Messages
