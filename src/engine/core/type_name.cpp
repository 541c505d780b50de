/*
 * Makes type names readable for messages.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hk {

std::string TypeName(const std::type_info& type)
{
    constexpr std::string_view kNamespace = "hk::";
    // The demangled text is allocated with `malloc`, hence `free`. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    // Template arguments carry the namespace too: "hk::Ref<hk::Object>" becomes "Ref<Object>".
    for (std::size_t at = name.find(kNamespace); at != std::string::npos; at = name.find(kNamespace)) {
        name.erase(at, kNamespace.size());
    }
    return name;
}

} // namespace hk
