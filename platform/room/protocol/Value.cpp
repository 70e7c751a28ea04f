/*
 * Names, compares and prints the typed values that a Value holds in its variant. All three work
 * from the kind, which is the index of the active alternative, so a new kind needs its place in
 * the enum, the variant and the switches here. Equality first demands the same kind and then
 * treats floating-point content specially, while printing descends through arrays and dictionaries
 * into one output string.
 */
#include "platform/room/protocol/Value.hpp"

#include <cstdio>

#include "core/TextForm.hpp"

namespace Zyvo::Platform::Room {

// The text ends up in the message Get throws, such as "expected int, got string". The return after
// the switch answers for a number outside the enum, which a cast from a raw byte can produce.
std::string_view KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Null:
            return "null";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Byte:
            return "byte";
        case ValueKind::Int:
            return "int";
        case ValueKind::Long:
            return "long";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::String:
            return "string";
        case ValueKind::Bytes:
            return "byte array";
        case ValueKind::Array:
            return "array";
        case ValueKind::Dictionary:
            return "dictionary";
        case ValueKind::Vector3:
            return "vector";
        case ValueKind::Quaternion:
            return "quaternion";
        case ValueKind::Member:
            return "room member";
        case ValueKind::Custom:
            return "custom value";
    }
    return "unknown";
}

namespace {
// Looser than its name: 0.0 and -0.0 count as equal although their bits differ, and two NaNs match
// whatever their payloads, since only a NaN is unequal to itself.
bool SameBits(float a, float b) { return a == b || (a != a && b != b); }
}  // namespace

bool operator==(const Value& a, const Value& b) {
    // No conversion between kinds takes place, so int 1 and long 1 differ. Past this line b holds
    // the same alternative as a, which is why the results of b.TryGet are dereferenced below
    // without a null check.
    if (a._v.index() != b._v.index()) return false;
    // Numbers compare by value with NaN equal to NaN; vectors and quaternions exactly (the engine's own == is
    // approximate).
    if (auto f = a.TryGet<float>()) return SameBits(*f, *b.TryGet<float>());
    if (auto d = a.TryGet<double>())
        return *d == *b.TryGet<double>() || (*d != *d && *b.TryGet<double>() != *b.TryGet<double>());
    if (auto v = a.TryGet<Engine::Vector3>()) {
        auto w = b.TryGet<Engine::Vector3>();
        return SameBits(v->x, w->x) && SameBits(v->y, w->y) && SameBits(v->z, w->z);
    }
    if (auto q = a.TryGet<Engine::Quaternion>()) {
        auto r = b.TryGet<Engine::Quaternion>();
        return SameBits(q->x, r->x) && SameBits(q->y, r->y) && SameBits(q->z, r->z) && SameBits(q->w, r->w);
    }
    // Arrays and dictionaries compare element by element through this same operator, so a NaN
    // inside them also equals a NaN. Dictionary pairs count in their order: {a: 1, b: 2} differs
    // from {b: 2, a: 1}.
    return a._v == b._v;
}

namespace {
// Suffixes tell the number kinds apart: byte 5 gives 5b, int 5 gives 5 and long 5 gives 5L.
// Strings are quoted but not escaped, so the text is for reading and not for parsing back.
void Append(std::string& out, const Value& value) {
    switch (value.Kind()) {
        case ValueKind::Null:
            out += "null";
            break;
        case ValueKind::Bool:
            out += value.Get<bool>() ? "true" : "false";
            break;
        case ValueKind::Byte:
            out += std::to_string(value.Get<std::uint8_t>()) + "b";
            break;
        case ValueKind::Int:
            out += std::to_string(value.Get<std::int32_t>());
            break;
        case ValueKind::Long:
            out += std::to_string(value.Get<std::int64_t>()) + "L";
            break;
        case ValueKind::Float:
            out += Zyvo::ToText(value.Get<float>()) + "f";
            break;
        case ValueKind::Double:
            out += Zyvo::ToText(value.Get<double>());
            break;
        case ValueKind::String:
            out += "\"" + value.Get<std::string>() + "\"";
            break;
        case ValueKind::Bytes:
            out += "bytes(" + std::to_string(value.Get<ByteArray>().size()) + ")";
            break;
        case ValueKind::Array: {
            out += "[";
            bool first = true;
            for (const Value& item : value.Get<ValueArray>()) {
                if (!first) out += ", ";
                first = false;
                Append(out, item);
            }
            out += "]";
            break;
        }
        case ValueKind::Dictionary: {
            out += "{";
            bool first = true;
            for (const auto& [key, item] : value.Get<ValueDictionary>()) {
                if (!first) out += ", ";
                first = false;
                Append(out, key);
                out += ": ";
                Append(out, item);
            }
            out += "}";
            break;
        }
        case ValueKind::Vector3: {
            const auto& v = value.Get<Engine::Vector3>();
            out += "(" + Zyvo::ToText(double(v.x)) + ", " + Zyvo::ToText(double(v.y)) + ", " +
                   Zyvo::ToText(double(v.z)) + ")";
            break;
        }
        case ValueKind::Quaternion: {
            const auto& q = value.Get<Engine::Quaternion>();
            out += "(" + Zyvo::ToText(double(q.x)) + ", " + Zyvo::ToText(double(q.y)) + ", " +
                   Zyvo::ToText(double(q.z)) + ", " + Zyvo::ToText(double(q.w)) + ")";
            break;
        }
        case ValueKind::Member:
            out += "member " + std::to_string(value.Get<MemberId>().actorNumber);
            break;
        case ValueKind::Custom: {
            const auto& c = value.Get<CustomValue>();
            out += "custom " + std::to_string(c.code) + " (" + std::to_string(c.bytes.size()) + " bytes)";
            break;
        }
    }
}
}  // namespace

std::string ToText(const Value& value) {
    std::string out;
    Append(out, value);
    return out;
}

}  // namespace Zyvo::Platform::Room
