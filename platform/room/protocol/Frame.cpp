#include "platform/room/protocol/Frame.hpp"

#include <cstring>

namespace Zyvo::Platform::Room {

std::string_view OpcodeName(Opcode op) {
    switch (op) {
        case Opcode::Hello:
            return "hello";
        case Opcode::JoinOrCreate:
            return "join";
        case Opcode::Leave:
            return "leave";
        case Opcode::SetNickname:
            return "nickname";
        case Opcode::Call:
            return "call";
        case Opcode::RaiseEvent:
            return "event";
        case Opcode::Instantiate:
            return "instantiate";
        case Opcode::Destroy:
            return "destroy";
        case Opcode::RequestOwnership:
            return "ownership request";
        case Opcode::TransferOwnership:
            return "ownership transfer";
        case Opcode::SetMaster:
            return "set master";
        case Opcode::Streams:
            return "streams";
        case Opcode::Voice:
            return "voice";
        case Opcode::SetProperties:
            return "properties";
        case Opcode::Ping:
            return "ping";
        case Opcode::ReserveRoomViewId:
            return "room view id";
        case Opcode::RegisterViews:
            return "view registration";
        case Opcode::Welcome:
            return "welcome";
        case Opcode::Joined:
            return "joined";
        case Opcode::JoinFailed:
            return "join failed";
        case Opcode::Left:
            return "left";
        case Opcode::MemberJoined:
            return "member joined";
        case Opcode::MemberLeft:
            return "member left";
        case Opcode::MasterChanged:
            return "master changed";
        case Opcode::NicknameChanged:
            return "nickname changed";
        case Opcode::CallRelay:
            return "call relay";
        case Opcode::EventRelay:
            return "event relay";
        case Opcode::InstantiateRelay:
            return "instantiate relay";
        case Opcode::DestroyRelay:
            return "destroy relay";
        case Opcode::OwnershipChanged:
            return "ownership changed";
        case Opcode::StreamsRelay:
            return "streams relay";
        case Opcode::VoiceRelay:
            return "voice relay";
        case Opcode::PropertiesChanged:
            return "properties changed";
        case Opcode::Pong:
            return "pong";
        case Opcode::Error:
            return "error";
        case Opcode::RoomViewIdReserved:
            return "room view id reserved";
        case Opcode::ReplayEnd:
            return "replay end";
    }
    return "unknown";
}

FrameBytes MakeFrame(Opcode op, const ValueArray& fields) {
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    bytes->reserve(64);
    ByteWriter writer(*bytes);
    writer.U32(0);
    writer.U8(static_cast<std::uint8_t>(op));
    writer.Write(Value(fields));
    std::uint32_t length = static_cast<std::uint32_t>(bytes->size() - 4);
    for (int i = 0; i < 4; ++i) (*bytes)[i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    return bytes;
}

void FrameAssembler::Append(std::span<const std::uint8_t> bytes) {
    if (_offset > 0 && _offset * 2 >= _buffer.size()) {
        _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(_offset));
        _offset = 0;
    }
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameAssembler::Next() {
    std::size_t available = _buffer.size() - _offset;
    if (available < 4) return std::nullopt;
    const std::uint8_t* p = _buffer.data() + _offset;
    std::uint32_t length =
        (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    if (length == 0) throw FormatException("frame of length 0");
    if (length > _max) {
        throw FormatException("frame of " + std::to_string(length) + " bytes exceeds the limit of " +
                              std::to_string(_max));
    }
    if (available - 4 < length) return std::nullopt;
    Frame frame;
    frame.op = static_cast<Opcode>(p[4]);
    frame.body.assign(p + 5, p + 4 + length);
    _offset += 4 + length;
    if (_offset == _buffer.size()) {
        _buffer.clear();
        _offset = 0;
    }
    return frame;
}

Fields::Fields(Opcode op, std::span<const std::uint8_t> body, DecodeLimits limits) : _op(op) {
    try {
        Value value = Decode(body, limits);
        ValueArray* items = value.TryGet<ValueArray>();
        if (!items)
            throw FormatException("the body is a " + std::string(KindName(value.Kind())) + ", not an array");
        _items = std::move(*items);
    } catch (const FormatException& e) {
        throw FormatException(std::string(OpcodeName(op)) + " frame: " + e.what());
    }
}

std::vector<std::int32_t> Fields::IntArray() {
    std::size_t index = _next;
    ValueArray items = Array();
    std::vector<std::int32_t> ints;
    ints.reserve(items.size());
    for (const Value& item : items) {
        const std::int32_t* v = item.TryGet<std::int32_t>();
        if (!v) {
            _next = index;
            Fail("should hold only ints, has a " + std::string(KindName(item.Kind())));
        }
        ints.push_back(*v);
    }
    return ints;
}

void Fields::End() const {
    if (_next != _items.size()) {
        throw FormatException(std::string(OpcodeName(_op)) + " frame has " + std::to_string(_items.size()) +
                              " fields, expected " + std::to_string(_next));
    }
}

void Fields::Fail(const std::string& what) const {
    throw FormatException(std::string(OpcodeName(_op)) + " frame: field " + std::to_string(_next + 1) + " " +
                          what);
}

}  // namespace Zyvo::Platform::Room
