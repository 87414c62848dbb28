#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// The text form of the stored settings: one JSON object of ints, floats and strings by key.
// Settings reads and writes its file through it; the fuzz target drives it directly.
class SettingsText {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    struct Parsed {
        Values values;
        // Why the text as a whole was refused (no JSON, or no key-value object); empty if not.
        std::string refused;
        // The keys whose values are none the store keeps; they are left out of `values`.
        std::vector<std::string> dropped;
    };

    // Never throws.
    static Parsed Parse(std::string_view text);
    // Parse(Print(values)).values == values, for any values (a string that is not valid UTF-8
    // has its bad bytes replaced by U+FFFD first).
    static std::string Print(const Values& values);
};

} // namespace platform
