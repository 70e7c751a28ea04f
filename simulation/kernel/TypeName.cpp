#include "simulation/kernel/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/Text.hpp"

namespace Zyvo::Utils {

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    return Zyvo::ReplaceAll(name, "::", ".");
}

}  // namespace Zyvo::Utils
