/*
 * Holds stateless helpers for transform hierarchies, flat directions, circle positions and text.
 * SplitAt is the base of the two truncating methods: it can escape the input through ToLiteral
 * first, and it returns at least one piece, so they take the front or back without a check.
 * Unusable arguments to SplitAt and FirstLetterToUpperCase raise ArgumentException.
 */
#include "app/shell/util/ExtensionMethods.hpp"

#include <cmath>
#include <cstdio>

#include "app/shell/util/Utf8Text.hpp"
#include "core/Exceptions.hpp"
#include "engine/Mathf.hpp"

namespace Zyvo::Shell {

using Engine::Transform;
using Engine::Vector3;

// Walks up to the root, so a root counts 0 and its grandchild 2.
int ExtensionMethods::ParentCount(const Transform& transform) {
    int count = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) ++count;
    return count;
}

std::vector<Transform*> ExtensionMethods::Children(const Transform& transform) {
    std::vector<Transform*> children;
    children.reserve(transform.ChildCount());
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) children.push_back(&transform.GetChild(i));
    return children;
}

// Recurses depth first, so the object itself and all its descendants end up on the layer.
void ExtensionMethods::SetLayer(Transform& transform, int layer) {
    transform.GetSceneObject().SetLayer(layer);
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) SetLayer(transform.GetChild(i), layer);
}

Vector3 ExtensionMethods::FlatForward(const Transform& transform) {
    Vector3 forward = transform.Forward();
    // The result is not normalised: a forward pitched 60 degrees keeps a length of 0.5, and one
    // pointing straight up becomes the zero vector.
    forward.y = 0;
    return forward;
}

Vector3 ExtensionMethods::FlatForward(const Engine::Quaternion& rotation) {
    Vector3 forward = rotation * Vector3::Forward();
    forward.y = 0;
    return forward;
}

void ExtensionMethods::LookAt(const Transform& target, Transform& objToRotate) {
    // The direction runs from the target to the object, so the object's forward axis points away
    // from the target and its back is turned to it.
    objToRotate.SetRotation(Engine::Quaternion::LookRotation(objToRotate.Position() - target.Position()));
}

std::vector<std::string> ExtensionMethods::SplitAt(std::string_view input, std::string_view truncateChar,
                                                   bool useLiteral) {
    // Counts code points, not bytes, so a separator such as "é" with two UTF-8 bytes is accepted,
    // while an empty one is refused before the search loop, where it would never advance.
    if (CodePointCount(truncateChar) != 1) {
        throw ArgumentException("truncateChar must be exactly one character.");
    }
    // The literal form adds quotes that stay in the pieces: a/b split at / gives "a and b" there.
    std::string text = useLiteral ? ToLiteral(input) : std::string(input);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(truncateChar, start);
        if (at == std::string::npos) break;
        pieces.push_back(text.substr(start, at - start));
        // Steps over the whole separator, which may be several bytes long.
        start = at + truncateChar.size();
    }
    // The rest after the last separator, possibly empty: "a/" gives "a" and "", and an empty input
    // gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string ExtensionMethods::TruncateStringAfterLastChar(std::string_view input,
                                                          std::string_view truncateChar, bool useLiteral) {
    // Gives "c" for "a/b/c", and the whole text when the separator does not occur.
    return SplitAt(input, truncateChar, useLiteral).back();
}

std::string ExtensionMethods::TruncateStringBeforeLastChar(std::string_view input,
                                                           std::string_view truncateChar, bool useLiteral) {
    return SplitAt(input, truncateChar, useLiteral).front();
}

// Wraps the text in double quotes and escapes quotes, backslashes and control characters, one byte
// at a time.
std::string ExtensionMethods::ToLiteral(std::string_view input) {
    std::string out = "\"";
    for (char c : input) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\0':
                out += "\\0";
                break;
            case '\a':
                out += "\\a";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\v':
                out += "\\v";
                break;
            default:
                // The cast matters where char is signed: bytes from 0x80 up would be negative and
                // pass as control characters. With it, multi-byte UTF-8 text is copied as it is.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string ExtensionMethods::FirstLetterToUpperCase(std::string_view s) {
    if (s.empty()) throw ArgumentException("There is no first letter");
    return UpperFirstCodePoint(s);
}

Vector3 ExtensionMethods::GetPosOnCircle(Vector3 center, float radius, float angle) {
    // Angle 0 lies on the +z side and 90 on the +x side: radius 2 at 90 degrees adds about 2 to x
    // and 0 to z, at the centre's height.
    float radians = angle * Engine::Mathf::Deg2Rad;
    return {center.x + std::sin(radians) * radius, center.y, center.z + std::cos(radians) * radius};
}

}  // namespace Zyvo::Shell
