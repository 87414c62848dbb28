/*
 * Converts records by choosing a branch at compile time from the member's type, and recursing
 * through ForEachField for nested records. ToJson and JsonReader::Get test the types in matching
 * order, so a type added to one needs its counterpart in the other for a dump to read back. The
 * reader also keeps the path to the value in hand, which Fail puts in front of its message.
 * FromJson ties it together with a fresh record and a fresh reader per call.
 */
#pragma once

#include "platform/nrbf/Schema.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// Game records to and from JSON by their Schema: one object per record with its members in
// order, arrays as arrays, absent as null, the list as a plain array, enumerations as numbers.
// Reading back, a member left out keeps the record's construction value and an unknown member
// is an error.
namespace tool {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
Json ToJson(const T& value)
{
    using namespace platform::nrbf;
    if constexpr (PrimitiveValue<T>) {
        return value;
    } else if constexpr (EnumType<T>) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        return value ? Json(*value) : Json(nullptr);
    } else if constexpr (std::same_as<T, std::vector<std::int32_t>>) {
        return Json(value);
    } else if constexpr (NullableArray<T>) {
        // An absent array gives null and an empty one gives [], so the two stay distinct when read
        // back.
        if (!value) return nullptr;
        Json array = Json::array();
        // The cast makes the recursive call deduce the declared element type, whatever the
        // iterator yields.
        for (const auto& element : *value)
            array.push_back(ToJson(static_cast<const typename IsNullableArray<T>::Element&>(element)));
        return array;
    } else {
        Json object = Json::object();
        ForEachField<T>([&](const auto& field) { object[std::string(field.name)] = ToJson(value.*field.member); });
        return object;
    }
}

class JsonReader {
public:
    template <class T>
    void Get(const Json& json, T& out)
    {
        using namespace platform::nrbf;
        if constexpr (std::same_as<T, bool>) {
            if (!json.is_boolean()) Fail("expected true or false");
            out = json.get<bool>();
        } else if constexpr (std::same_as<T, std::int32_t> || EnumType<T>) {
            // A number written with a fraction, even 5.0, is a float to the parser and is refused
            // here.
            if (!json.is_number_integer()) Fail("expected an integer");
            const auto wide = json.get<std::int64_t>();
            // Large unsigned values are caught before wide is trusted: 18446744073709551615 turns
            // into -1 as an int64 and would pass the signed range test below.
            if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
                Fail("integer out of range");
            if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
                Fail("integer out of range");
            out = static_cast<T>(wide);
        } else if constexpr (std::same_as<T, float>) {
            if (!json.is_number()) Fail("expected a number");
            const auto wide = json.get<double>();
            // Checked while still a double, because converting a value outside float's range, such
            // as 1e39, is undefined. Integers are accepted, and a value within range is rounded to
            // a float.
            if (wide < -std::numeric_limits<float>::max() || wide > std::numeric_limits<float>::max())
                Fail("number out of range for a float");
            out = static_cast<float>(wide);
        } else if constexpr (std::same_as<T, std::optional<std::string>>) {
            if (json.is_null()) out.reset();
            else if (json.is_string())
                out = json.get<std::string>();
            else
                Fail("expected a string or null");
        } else if constexpr (std::same_as<T, std::vector<std::int32_t>>) {
            if (!json.is_array()) Fail("expected an array");
            GetElements(json, out);
        } else if constexpr (NullableArray<T>) {
            if (json.is_null()) {
                out.reset();
                return;
            }
            if (!json.is_array()) Fail("expected an array or null");
            // Creates the array before filling it, so [] gives a present array with no elements.
            out.emplace();
            GetElements(json, *out);
        } else {
            if (!json.is_object()) Fail("expected an object");
            // Unknown names are looked for before a field is read, so a misspelt member is
            // reported ahead of a wrong value elsewhere in the same object.
            for (const auto& item : json.items()) {
                // A named reference, not a structured binding: clang-14 cannot capture those.
                const std::string& key = item.key();
                bool known = false;
                ForEachField<T>([&](const auto& field) { known = known || field.name == key; });
                if (!known) {
                    path_.push_back("." + key);
                    Fail("unknown member");
                }
            }
            ForEachField<T>([&](const auto& field) {
                const auto found = json.find(std::string(field.name));
                // Leaves just this field's lambda; the loop goes on with the next field.
                if (found == json.end()) return;
                path_.push_back("." + std::string(field.name));
                Get(*found, out.*field.member);
                // Skipped when Get throws, which leaves the failing path complete for Fail; the
                // reader is discarded after that.
                path_.pop_back();
            });
        }
    }

private:
    template <class E>
    void GetElements(const Json& json, std::vector<E>& out)
    {
        // The JSON array replaces the elements the record was constructed with instead of adding
        // to them.
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            path_.push_back("[" + std::to_string(i) + "]");
            // Each element starts from its own construction values, so members left out inside an
            // element keep those.
            E element{};
            Get(json[i], element);
            out.push_back(std::move(element));
            path_.pop_back();
        }
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        std::string where;
        // Steps ".a", "[2]" and ".b" join to ".a[2].b", and dropping the leading dot gives
        // "a[2].b". With no steps the fault lies in the top value, named "the record".
        for (const auto& step : path_) where += step;
        if (where.starts_with('.')) where.erase(0, 1);
        throw JsonError((where.empty() ? std::string("the record") : where) + ": " + what);
    }

    std::vector<std::string> path_;
};

template <class T>
T FromJson(const Json& json)
{
    T record;
    JsonReader().Get(json, record);
    return record;
}

} // namespace tool
