#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The readable name of a type, for diagnostics: "s_Card", "std::vector<int>". Taken from the
// compiler's own function signature ("... [with T = X; ...]" in GCC, "... [T = X]" in clang),
// so it needs no RTTI and no complete type. GCC leaves out the "platform::" of engine types.
template <class T>
constexpr std::string_view TypeName()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "T = ";
    constexpr std::size_t start = signature.find(key) + key.size();
    constexpr std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

} // namespace platform
