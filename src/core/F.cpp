/*
 * Implements the stateless helpers that need no template: the flight curve, XML values with a
 * fallback, interval mapping and opening a folder. The numeric readers go through ParseNumber,
 * which yields either a complete finite number or nothing, so a malformed attribute turns into the
 * caller's default instead of an error.
 */
#include "core/F.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <type_traits>

#include "platform/io/Log.h"
#include "platform/io/Process.h"

using platform::Vector2;
using platform::Vector3;

namespace {

struct BezierWeights {
    float a, b, c;
};

// The three weights add up to 1, which keeps the curve between its points: t = 0.25 gives 0.5625,
// 0.375 and 0.0625.
BezierWeights Weights(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return {u * u, 2 * t * u, t * t};
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Parses the whole (trimmed) text as a number, with an optional leading "+". from_chars never
// looks at the locale, so "14.5" reads the same under any user setting.
template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    // from_chars refuses a leading plus, so one is dropped here; "+-5" keeps its plus and
    // therefore fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = std::from_chars(text.data(), end, value, std::chars_format::general);
    else
        result = std::from_chars(text.data(), end, value);
    // "12px" fails on the text left over, 3000000000 as an int32_t on its range, and blank text on
    // having no digits.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    // from_chars accepts "inf" and "nan" as floats; they count as unparsable here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

// The value is not trimmed, and an attribute that is present but empty gives an empty string, not
// def.
std::string F::TryParseString(const platform::XmlAttribute& attribute, std::string def)
{
    return attribute ? std::string(attribute.Value()) : std::move(def);
}

// A fraction is not rounded: "14.5" leaves ".5" unread and gives def.
int32_t F::TryParseInt(const platform::XmlAttribute& attribute, int32_t def)
{
    if (!attribute) return def;
    return ParseNumber<int32_t>(attribute.Value()).value_or(def);
}

float F::TryParseFloat(const platform::XmlAttribute& attribute, float def)
{
    if (!attribute) return def;
    return ParseNumber<float>(attribute.Value()).value_or(def);
}

bool F::TryParseBool(const platform::XmlAttribute& attribute, bool def)
{
    if (!attribute) return def;
    const std::string_view value = Trimmed(attribute.Value());
    if (EqualsIgnoringCase(value, "true")) return true;
    if (EqualsIgnoringCase(value, "false")) return false;
    return def;
}

Vector2 F::TryParseVector2(const platform::XmlNode& node, Vector2 def)
{
    if (!node) return def;
    return {TryParseFloat(node.Attribute("X"), def.x), TryParseFloat(node.Attribute("Y"), def.y)};
}

Vector3 F::TryParseVector3(const platform::XmlNode& node, Vector3 def)
{
    if (!node) return def;
    return {TryParseFloat(node.Attribute("X"), def.x), TryParseFloat(node.Attribute("Y"), def.y),
            TryParseFloat(node.Attribute("Z"), def.z)};
}

Vector2 F::AS_BezierCurve(Vector2 A, Vector2 B, Vector2 C, float t)
{
    const auto w = Weights(t);
    return {w.a * A.x + w.b * B.x + w.c * C.x, w.a * A.y + w.b * B.y + w.c * C.y};
}

// The depth is C's from the very start, even at t = 0, where x and y are still A's.
Vector3 F::AS_BezierCurve(Vector3 A, Vector3 B, Vector3 C, float t)
{
    const Vector2 p = AS_BezierCurve(Vector2(A), Vector2(B), Vector2(C), t);
    return {p.x, p.y, C.z};
}

// With prev 0..10 and next 100..200, 5 becomes 150. Values outside prev are not clamped, so 15
// becomes 250. Requiring A < B also rules out a division by zero.
float F::TranslatePointToInterval(float value, TLineF prev, TLineF next)
{
    const auto usable = [](TLineF l) { return l.A >= 0 && l.A < l.B; };
    if (!usable(prev) || !usable(next)) return value;
    return next.A + (value - prev.A) * (next.B - next.A) / (prev.B - prev.A);
}

bool F::OpenFolderInWinExplorer(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        platform::Log::Error("cannot create folder '" + path + "': " + ec.message());
        return false;
    }
    // A relative path is resolved against this process's working directory before it is handed
    // over.
    if (auto started = platform::Process::ShowFolder(std::filesystem::absolute(path, ec).string()); !started) {
        platform::Log::Error("cannot open folder '" + path + "': " + started.ErrorMessage());
        return false;
    }
    return true;
}
