#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// How a record of the game is stored: its class name, whether it is a value type (written in
// place) or a class (written once and referred to), and its members in stream order. The game
// specialises Schema for each record it keeps in a file; the codec and the tools read it.
namespace platform::nrbf {

// The library of the game's own classes: a formatter in the game's main assembly finds them
// there without a binder.
inline constexpr std::string_view kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The standard stream name of a generic list of 32-bit integers.
inline constexpr std::string_view kInt32ListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

template <class T>
struct Schema;

enum class FieldShape { Plain, List };

template <class C, class M, FieldShape S = FieldShape::Plain>
struct Field {
    using Type = M;
    static constexpr FieldShape shape = S;
    std::string_view name;
    M C::*member;
};

template <class C, class M>
constexpr Field<C, M> Member(std::string_view name, M C::*member)
{
    return {name, member};
}

// A std::vector<int32_t> member stored as the format's generic list rather than as an array.
template <class C>
constexpr Field<C, std::vector<std::int32_t>, FieldShape::List> ListMember(std::string_view name,
                                                                           std::vector<std::int32_t> C::*member)
{
    return {name, member};
}

template <class T>
concept RecordType = requires
{
    {
        Schema<T>::name
        } -> std::convertible_to<std::string_view>;
    Schema<T>::fields;
    {
        Schema<T>::valueType
        } -> std::convertible_to<bool>;
};

template <class T>
concept EnumType = std::is_enum_v<T> && requires
{
    {
        Schema<T>::name
        } -> std::convertible_to<std::string_view>;
};

template <class T>
concept PrimitiveValue = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, float>;

template <class T>
struct IsNullableArray : std::false_type {
};
template <class E>
struct IsNullableArray<std::optional<std::vector<E>>> : std::true_type {
    using Element = E;
};

template <class T>
concept NullableArray = IsNullableArray<T>::value;

// Calls f(field) for each field of the record, in stream order.
template <RecordType T, class F>
constexpr void ForEachField(F&& f)
{
    std::apply([&](const auto&... field) { (f(field), ...); }, Schema<T>::fields);
}

} // namespace platform::nrbf
