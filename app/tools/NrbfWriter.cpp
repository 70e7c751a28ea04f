/*
 * Writes a Graph as a record stream of the kind ReadGraph takes in. Run writes the header and the
 * root, then drains a queue: ValueRecord puts strings and inline values on the spot, and writes
 * other objects as references, queueing them at first sight. Ids are handed out at first mention,
 * and _state tells how far each object has come, so that none is written twice. Library records go
 * out before the class or array record that names them.
 */
#include "app/tools/NrbfWriter.hpp"

#include <deque>
#include <string>
#include <unordered_map>

#include "core/Exceptions.hpp"

namespace Zyvo::Tools::Nrbf {
namespace {

class Emitter {
public:
    // _ids, _state and _classIds get their final size here and never grow, so the references that
    // WriteObject, WriteClass and ValueRecord hold into them stay valid through nested calls.
    explicit Emitter(const Graph& graph)
        : _graph(graph),
          _ids(graph.objects.size(), 0),
          _state(graph.objects.size(), State::New),
          _classIds(graph.classes.size(), 0) {}

    std::vector<std::uint8_t> Run() {
        if (_graph.root < 0 || static_cast<std::size_t>(_graph.root) >= _graph.objects.size()) {
            throw ArgumentException("The object graph has no root");
        }
        Record(RecordType::SerializedStreamHeader);
        // This is the first call of IdOf, so the root gets id 1. Parser::NewObject demands that
        // the first object carry the id named here, which is why the root is written ahead of the
        // queue.
        I32(IdOf(_graph.root));
        I32(-1);
        // Version 1.0, major before minor, which is what Parser::Run accepts.
        I32(1);
        I32(0);
        WriteObject(_graph.root);
        while (!_queue.empty()) {
            std::int32_t next = _queue.front();
            _queue.pop_front();
            WriteObject(next);
        }
        Record(RecordType::MessageEnd);
        return std::move(_out);
    }

private:
    // Queued objects have been referred to and wait in _queue; Written is set as soon as an
    // object's record begins. The root, strings and inline values skip Queued.
    enum class State : std::uint8_t { New, Queued, Written };

    void U8(std::uint8_t v) { _out.push_back(v); }
    void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
    void LittleEndian(std::uint64_t v, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { LittleEndian(static_cast<std::uint32_t>(v), 4); }
    void String(const std::string& text) {
        if (text.size() > 0x7FFFFFFF)
            throw ArgumentException("A string of the object graph is longer than 2^31 - 1 bytes");
        auto length = static_cast<std::uint32_t>(text.size());
        // Seven bits per byte, lowest first: 300 leaves 0x2C with 2 still to come, so AC and then
        // 02 are written. The test stands at the end so that an empty text still gets its length
        // byte of 0.
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            U8(length != 0 ? b | 0x80 : b);
        } while (length != 0);
        _out.insert(_out.end(), text.begin(), text.end());
    }
    void Primitive(const Value& value) {
        if (value.primitive == PrimitiveType::Char) {
            // bits hold the UTF-8 bytes with the first one lowest, so the low byte tells the
            // length: 0xA9C3 has the lead C3 and comes out as C3 A9.
            std::uint8_t lead = static_cast<std::uint8_t>(value.bits);
            std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
            LittleEndian(value.bits, length);
        } else if (value.primitive == PrimitiveType::Decimal) {
            String(_graph.decimals.at(static_cast<std::size_t>(value.bits)));
        } else {
            std::size_t size = PrimitiveSize(value.primitive);
            if (size == 0) throw ArgumentException("A primitive value of the object graph has no value type");
            LittleEndian(value.bits, size);
        }
    }

    std::int32_t IdOf(std::int32_t object) {
        std::int32_t& id = _ids[static_cast<std::size_t>(object)];
        // 0 marks an object without an id, as _nextId starts at 1. A reference may fetch the id
        // long before the object itself is written.
        if (id == 0) id = _nextId++;
        return id;
    }
    // Puts out a whole record, so it must not be called while another record is half written. Its
    // ids come from the same counter as object ids.
    void Library(const std::string& name) {
        if (name.empty() || _libraries.contains(name)) return;
        std::int32_t id = _nextId++;
        _libraries.emplace(name, id);
        Record(RecordType::BinaryLibrary);
        I32(id);
        String(name);
    }
    void Libraries(const MemberType& type) {
        if (type.binaryType == BinaryType::Class) Library(type.library);
    }
    void TypeInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                U8(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                String(type.className);
                break;
            case BinaryType::Class:
                String(type.className);
                // Needs the id from an earlier Libraries call; at() throws std::out_of_range for a
                // name that has none.
                I32(_libraries.at(type.library));
                break;
            default:
                break;
        }
    }

    void WriteObject(std::int32_t index) {
        const Object& object = _graph.At(index);
        State& state = _state[static_cast<std::size_t>(index)];
        if (state == State::Written) throw ArgumentException("The object graph holds an inline value twice");
        // Set before the content is written, so an inline value that contains itself meets Written
        // and throws instead of recursing without end.
        state = State::Written;
        switch (object.kind) {
            case Object::Kind::Class:
                WriteClass(index, object);
                break;
            case Object::Kind::String:
                Record(RecordType::BinaryObjectString);
                I32(IdOf(index));
                String(object.text);
                break;
            case Object::Kind::PrimitiveArray:
                if (object.lengths.size() == 1) {
                    Record(RecordType::ArraySinglePrimitive);
                    I32(IdOf(index));
                    I32(object.lengths[0]);
                    U8(static_cast<std::uint8_t>(object.elementType.primitive));
                } else {
                    ArrayHeader(index, object, MemberType::Primitive(object.elementType.primitive));
                }
                // Copied just as they stand: object.data must be set, be in stream byte order and
                // hold as many elements as the lengths announce.
                _out.insert(_out.end(), object.data->begin(), object.data->end());
                break;
            case Object::Kind::Array: {
                BinaryType element = object.elementType.binaryType;
                // The short records carry a length but no element type or rank, so they serve
                // one-dimensional arrays of Object and String; the rest take the long form.
                if (object.lengths.size() == 1 &&
                    (element == BinaryType::Object || element == BinaryType::String)) {
                    Record(element == BinaryType::Object ? RecordType::ArraySingleObject
                                                         : RecordType::ArraySingleString);
                    I32(IdOf(index));
                    I32(object.lengths[0]);
                } else {
                    Libraries(object.elementType);
                    ArrayHeader(index, object, object.elementType);
                }
                Elements(object.values);
                break;
            }
        }
    }

    void ArrayHeader(std::int32_t index, const Object& object, const MemberType& element) {
        Record(RecordType::BinaryArray);
        I32(IdOf(index));
        // Neither form carries offsets, so no lower bounds follow the lengths.
        U8(static_cast<std::uint8_t>(object.lengths.size() == 1 ? BinaryArrayType::Single
                                                                : BinaryArrayType::Rectangular));
        I32(static_cast<std::int32_t>(object.lengths.size()));
        for (std::int32_t length : object.lengths) I32(length);
        U8(static_cast<std::uint8_t>(element.binaryType));
        TypeInfo(element);
    }

    void WriteClass(std::int32_t index, const Object& object) {
        const ClassInfo& info = _graph.ClassOf(object);
        std::int32_t& metadata = _classIds[static_cast<std::size_t>(object.classIndex)];
        std::int32_t id = IdOf(index);
        // metadata is 0 until the class has been written in full, then the id of the object that
        // did so. If objects 1 and 4 share a class, 1 carries the names and types, and 4 is
        // written as ClassWithId with the ids 4 and 1.
        if (metadata != 0) {
            Record(RecordType::ClassWithId);
            I32(id);
            I32(metadata);
        } else {
            // Set ahead of the values, so an inline value of the same class among them already
            // takes the short form.
            metadata = id;
            // A class without members has no types to miss, so it counts as typed and is written
            // with a member count of 0.
            bool typed = !info.memberTypes.empty() || info.memberNames.empty();
            Library(info.library);
            for (const MemberType& type : info.memberTypes) Libraries(type);
            bool system = info.library.empty();
            Record(typed ? (system ? RecordType::SystemClassWithMembersAndTypes
                                   : RecordType::ClassWithMembersAndTypes)
                         : (system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers));
            I32(id);
            String(info.name);
            I32(static_cast<std::int32_t>(info.memberNames.size()));
            for (const std::string& name : info.memberNames) String(name);
            if (typed) {
                for (const MemberType& type : info.memberTypes)
                    U8(static_cast<std::uint8_t>(type.binaryType));
                for (const MemberType& type : info.memberTypes) TypeInfo(type);
            }
            if (!system) I32(_libraries.at(info.library));
        }
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            // A member declared primitive goes out raw, since the class record has given its type.
            // Primitive goes by the value's own type, so that must match the declared one, and
            // values must hold one entry per member in member order, or a reader loses its place.
            bool raw = !info.memberTypes.empty() && info.memberTypes[i].binaryType == BinaryType::Primitive;
            if (raw) {
                Primitive(object.values[i]);
            } else {
                ValueRecord(object.values[i]);
            }
        }
    }

    void Elements(const std::vector<Value>& values) {
        for (std::size_t i = 0; i < values.size();) {
            if (!values[i].IsNull()) {
                ValueRecord(values[i++]);
                continue;
            }
            std::size_t run = 1;
            while (i + run < values.size() && values[i + run].IsNull()) ++run;
            // One null takes one byte, a run of 2 to 255 takes two, and from 256 on, where the
            // count no longer fits a byte, five. No run is ever 0, which ReadSlot would refuse.
            if (run == 1) {
                Record(RecordType::ObjectNull);
            } else if (run < 256) {
                Record(RecordType::ObjectNullMultiple256);
                U8(static_cast<std::uint8_t>(run));
            } else {
                Record(RecordType::ObjectNullMultiple);
                I32(static_cast<std::int32_t>(run));
            }
            i += run;
        }
    }

    void ValueRecord(const Value& value) {
        switch (value.kind) {
            case Value::Kind::Null:
                Record(RecordType::ObjectNull);
                return;
            case Value::Kind::Primitive:
                Record(RecordType::MemberPrimitiveTyped);
                U8(static_cast<std::uint8_t>(value.primitive));
                Primitive(value);
                return;
            case Value::Kind::Object:
                break;
        }
        const Object& object = _graph.At(value.object);
        State& state = _state[static_cast<std::size_t>(value.object)];
        // A string is written in full at its first mention and by reference after that. An inline
        // value has no second way: another mention leads to WriteObject again, which throws.
        if (object.inlineValue || (object.kind == Object::Kind::String && state == State::New)) {
            WriteObject(value.object);
            return;
        }
        Record(RecordType::MemberReference);
        I32(IdOf(value.object));
        if (state == State::New) {
            // Queueing instead of writing here keeps chains from nesting: 1000 nodes linked by
            // references come out one after another, each at top level. The new state keeps a
            // second reference from queueing the object again.
            state = State::Queued;
            _queue.push_back(value.object);
        }
    }

    const Graph& _graph;
    std::vector<std::uint8_t> _out;
    std::vector<std::int32_t> _ids;
    std::vector<State> _state;
    std::vector<std::int32_t> _classIds;
    std::unordered_map<std::string, std::int32_t> _libraries;
    std::deque<std::int32_t> _queue;
    std::int32_t _nextId = 1;
};

}  // namespace

std::vector<std::uint8_t> WriteGraph(const Graph& graph) { return Emitter(graph).Run(); }

}  // namespace Zyvo::Tools::Nrbf
