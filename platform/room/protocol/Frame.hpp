#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/room/protocol/Value.hpp"
#include "platform/room/protocol/ValueCodec.hpp"

namespace Zyvo::Platform::Room {

// What a frame asks or tells. A frame on the wire: a 32-bit big-endian length of what follows, the opcode
// byte, then the body: one encoded array whose fields are listed beside each opcode.
enum class Opcode : std::uint8_t {
    // client to server
    Hello = 1,  // string application id, string version, string nickname
    JoinOrCreate =
        2,      // string room, int empty-room time to live (ms), int max members, bool cleanup on leave,
                // dictionary member properties, array of string master-only calls, bytes master-only
                // event codes, int rejoin actor (0: a new member), string rejoin token
    Leave = 3,  // -
    SetNickname = 4,         // string nickname
    Call = 5,                // int view id, string method, byte target, bytes arguments
    RaiseEvent = 6,          // byte code, byte receivers, byte cache, bytes content
    Instantiate = 7,         // string blueprint, vector position, quaternion rotation, array of int view ids,
                             // bytes ownership option of each view
    Destroy = 8,             // int root view id
    RequestOwnership = 9,    // int view id
    TransferOwnership = 10,  // int view id, int new owner
    SetMaster = 11,          // int actor
    Streams = 12,            // double send time, array of [int view id, bytes data]
    Voice = 13,              // int sequence, int sample rate, bytes samples
    SetProperties = 14,      // int actor (0: the room), dictionary changes (null deletes)
    Ping = 15,               // double client time
    ReserveRoomViewId = 16,  // int view id
    RegisterViews = 17,      // array of [int view id, byte ownership option]
    // server to client
    Welcome = 64,        // double server time
    Joined = 65,         // string room, bool created, int local actor, int master, array of members
                         // [int actor, string nickname, dictionary properties], dictionary room properties,
                         // array of [int view id, int owner], int lowest room view id, bool cleanup on leave,
                         // string rejoin token, bool rejoined, int rejoin grace (ms)
    JoinFailed = 66,     // int code, string message
    Left = 67,           // -
    MemberJoined = 68,   // int actor, string nickname, dictionary properties
    MemberLeft = 69,     // int actor
    MasterChanged = 70,  // int actor
    NicknameChanged = 71,  // int actor, string nickname
    CallRelay = 72,   // int sender, bool sender was master, double server time, int view id, string method,
                      // bytes arguments
    EventRelay = 73,  // int sender, double server time, byte code, bytes content
    InstantiateRelay =
        74,             // int sender, double server time, string blueprint, vector, quaternion, array of int
    DestroyRelay = 75,  // int sender, int root view id
    OwnershipChanged = 76,    // int view id, int owner
    StreamsRelay = 77,        // int sender, double send time, array of [int view id, bytes data]
    VoiceRelay = 78,          // int sender, int sequence, int sample rate, bytes samples
    PropertiesChanged = 79,   // int actor (0: the room), dictionary changes
    Pong = 80,                // double client time, double server time
    Error = 81,               // int code, string message
    RoomViewIdReserved = 82,  // int view id
    ReplayEnd = 83,           // -: what the room kept has been sent to the joiner
};
std::string_view OpcodeName(Opcode op);

// Reasons a join fails, and codes of refused requests.
namespace ErrorCode {
constexpr int RoomFull = 1;
constexpr int InvalidRoomName = 2;
constexpr int TooManyRooms = 3;
constexpr int NotConnected = 4;
constexpr int ApplicationMismatch = 5;
constexpr int ServerFull = 6;
constexpr int NotInRoom = 10;
constexpr int NotMaster = 11;
constexpr int OwnershipRefused = 12;
constexpr int RoomBufferFull = 13;
constexpr int BadRequest = 14;
constexpr int BudgetExceeded = 15;
constexpr int FrameTooLarge = 16;
}  // namespace ErrorCode

// A client keeps its frames this far below the frame limit, so that the server's relay of a request, which
// adds the sender and the server's time, still fits the limit of every receiver.
constexpr std::size_t RelayHeadroom = 1024;
// Nicknames, call names, blueprint names and room names are at most this long.
constexpr std::size_t MaxNameBytes = 256;

// View ids: actor number × ViewIdsPerActor + 1 .. 999 belong to that member; 1 .. 999 (actor 0) are the
// room's: fixed ids counted up by the scenes and ids the master allocates counting down from 999.
constexpr int ViewIdsPerActor = 1000;

// Call targets, as the byte on the wire.
enum class CallTarget : std::uint8_t {
    All = 0,
    Others = 1,
    MasterClient = 2,
    AllBuffered = 3,
    OthersBuffered = 4,
    AllViaServer = 5,
    AllBufferedViaServer = 6,
};
enum class EventReceivers : std::uint8_t { Others = 0, All = 1, MasterClient = 2 };
enum class EventCache : std::uint8_t { None = 0, AddToRoomCache = 1 };
// Who may take a view: only its owner hands it on (Fixed), or anyone who asks gets it (Takeover), unless the
// view lies in the id range of another member who is in the room. The server keeps each view's option, set
// when the view is instantiated or registered; a view it has not heard of is Fixed.
enum class OwnershipOption : std::uint8_t { Fixed = 0, Takeover = 1 };

using FrameBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// A whole frame: length, opcode and the encoded body fields.
FrameBytes MakeFrame(Opcode op, const ValueArray& fields);

// One received frame.
struct Frame {
    Opcode op{};
    std::vector<std::uint8_t> body;
};

// Cuts a byte stream into frames. A length of 0 or above the limit is a FormatException; the connection that
// sent it cannot be trusted any further.
class FrameAssembler {
public:
    explicit FrameAssembler(std::size_t maxFrameBytes) : _max(maxFrameBytes) {}
    void Append(std::span<const std::uint8_t> bytes);
    std::optional<Frame> Next();

private:
    std::size_t _max;
    std::vector<std::uint8_t> _buffer;
    std::size_t _offset = 0;
};

// Reads the fields of a frame body in order, checking each kind; errors name the frame and the field.
class Fields {
public:
    Fields(Opcode op, std::span<const std::uint8_t> body, DecodeLimits limits = {});
    bool Bool() { return Take<bool>(); }
    std::uint8_t Byte() { return Take<std::uint8_t>(); }
    std::int32_t Int() { return Take<std::int32_t>(); }
    double Double() { return Take<double>(); }
    std::string String() { return Take<std::string>(); }
    ByteArray Bytes() { return Take<ByteArray>(); }
    ValueArray Array() { return Take<ValueArray>(); }
    ValueDictionary Dictionary() { return Take<ValueDictionary>(); }
    Engine::Vector3 Vector() { return Take<Engine::Vector3>(); }
    Engine::Quaternion Rotation() { return Take<Engine::Quaternion>(); }
    // An array whose elements are all ints.
    std::vector<std::int32_t> IntArray();
    // Throws when fields are left over.
    void End() const;
    [[noreturn]] void Fail(const std::string& what) const;

private:
    template <class T>
    T Take() {
        if (_next >= _items.size()) Fail("is missing");
        Value& v = _items[_next];
        T* got = v.TryGet<T>();
        if (!got) {
            Fail("should be " + std::string(KindName(Value::KindOf<T>())) + ", got " +
                 std::string(KindName(v.Kind())));
        }
        ++_next;
        return std::move(*got);
    }

    Opcode _op;
    ValueArray _items;
    std::size_t _next = 0;
};

}  // namespace Zyvo::Platform::Room
