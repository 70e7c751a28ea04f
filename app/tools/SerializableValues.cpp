/*
 * Builds the bracketed text forms of the vector, quaternion and color records through one shared
 * helper.
 */
#include "app/tools/SerializableValues.hpp"

#include "core/TextForm.hpp"

namespace Zyvo::Tools {
namespace {

std::string Bracketed(std::initializer_list<float> components) {
    std::string text = "[";
    for (float c : components) {
        // A length above 1 means that a component already follows the opening bracket, so the
        // separator goes between components and not before the first.
        if (text.size() > 1) text += ", ";
        text += ToText(c);
    }
    return text + "]";
}

}  // namespace

std::string SerializableVector2::ToString() const { return Bracketed({x, y}); }
std::string SerializableVector3::ToString() const { return Bracketed({x, y, z}); }
std::string SerializableQuaternion::ToString() const { return Bracketed({x, y, z, w}); }
std::string SerializableColor::ToString() const { return Bracketed({r, g, b, a}); }

}  // namespace Zyvo::Tools
