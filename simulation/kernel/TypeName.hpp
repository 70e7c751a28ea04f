#pragma once

#include <string>
#include <typeinfo>

namespace Zyvo::Utils {

// The namespace-qualified name of a type with "." between the parts ("Zyvo.Simulator.Engine.BaseJob"):
// the text form of kernel objects that have none of their own.
std::string QualifiedTypeName(const std::type_info& type);

template <class T>
std::string QualifiedTypeName(const T& object) {
    return QualifiedTypeName(typeid(object));
}

}  // namespace Zyvo::Utils
