/*
 * Translates between JSON text and the typed table of settings. Parse checks the text as a whole,
 * then converts it entry by entry, reporting problems in its result; Print builds a JSON object
 * from the table. The two conversions mirror each other, so that a value comes back with the same
 * type.
 */
#include "platform/io/SettingsText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace platform {

using Json = nlohmann::json;

namespace {

// Reads one entry; false when its JSON type is none the store keeps.
bool FromJson(const Json& json, SettingsText::Value& value)
{
    if (json.is_number_integer()) {
        // Checked before the signed read below, where a huge unsigned number would wrap:
        // 18446744073709551615 would become -1 and pass the range test.
        if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
            return false;
        auto number = json.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
        value = static_cast<int>(number);
        return true;
    }
    if (json.is_number_float()) {
        // Narrowing can overflow: 1e300 becomes infinity as a float and is refused.
        auto number = static_cast<float>(json.get<double>());
        if (!std::isfinite(number)) return false;
        value = number;
        return true;
    }
    if (json.is_string()) {
        value = json.get<std::string>();
        return true;
    }
    // Booleans, nulls, arrays and objects end up here.
    return false;
}

// Floats are written in their shortest exact form ("0.6", not 0.6000000238418579).
Json ToJson(const SettingsText::Value& value)
{
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* number = std::get_if<float>(&value)) {
        char text[32];
        // to_chars adds no terminator, so the text is bounded by `end` when the string is made.
        // For 0.6f it gives "0.6", and strtod turns that into the double printed as 0.6. A whole
        // value such as 2 is still a double, is printed as 2.0 and so reads back as a float.
        auto end = std::to_chars(text, text + sizeof text, *number).ptr;
        return std::strtod(std::string(text, end).c_str(), nullptr);
    }
    return std::get<std::string>(value);
}

} // namespace

SettingsText::Parsed SettingsText::Parse(std::string_view text)
{
    Parsed parsed;
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        parsed.refused = e.what();
        return parsed;
    }
    if (!root.is_object()) {
        parsed.refused = "not a key-value object";
        return parsed;
    }
    // One unusable entry costs only itself; its key is reported and the rest are kept.
    for (const auto& [key, json] : root.items()) {
        Value value;
        if (FromJson(json, value)) parsed.values.emplace(key, std::move(value));
        else
            parsed.dropped.push_back(key);
    }
    return parsed;
}

std::string SettingsText::Print(const Values& values)
{
    // Starting from an explicit object makes an empty table print as {}; a default Json would
    // print null, which Parse refuses.
    Json root = Json::object();
    for (const auto& [key, value] : values) root[key] = ToJson(value);
    // Strings that are not valid UTF-8 cannot be JSON text; their bad bytes become U+FFFD.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace platform
