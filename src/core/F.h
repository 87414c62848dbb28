#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/ValueTypes.h"
#include "platform/math/Vector.h"
#include "platform/random/Random.h"
#include "platform/xml/Xml.h"

// Helpers shared by the whole game: shuffles, the flight curve, tolerant XML reading, array
// sizing for the profile, interval mapping and opening a folder on the desktop.
class F {
public:
    F() = delete;

    // Shuffles in place with a fresh generator (clock-seeded, or from the seeded sequence while
    // the game is reproducible). Any random-access range: vectors, arrays, spans.
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& list)
    {
        auto gen = platform::Random::MakeShuffleGenerator();
        Shuffle(list, gen);
    }

    // The same walk with a given generator: anything with Range(min, max) drawing from
    // [min, max).
    template <std::ranges::random_access_range R, class Gen>
    static void Shuffle(R&& list, Gen& gen)
    {
        auto first = std::ranges::begin(list);
        FisherYates(std::ranges::ssize(list), gen,
                    [&](std::ptrdiff_t k, std::ptrdiff_t last) { std::ranges::iter_swap(first + k, first + last); });
    }

    // Shuffles the (number, suit) values among the cards; the cards themselves and everything
    // else about them stay where they are. Elements are cards or handles to cards.
    template <std::ranges::random_access_range R>
    static void ShuffleNumbers(R&& cards)
    {
        auto gen = platform::Random::MakeShuffleGenerator();
        ShuffleNumbers(cards, gen);
    }

    template <std::ranges::random_access_range R, class Gen>
    static void ShuffleNumbers(R&& cards, Gen& gen)
    {
        auto first = std::ranges::begin(cards);
        FisherYates(std::ranges::ssize(cards), gen, [&](std::ptrdiff_t k, std::ptrdiff_t last) {
            auto& a = CardInfoOf(first[k]);
            auto& b = CardInfoOf(first[last]);
            std::swap(a.number, b.number);
            std::swap(a.suit, b.suit);
        });
    }

    // Quadratic Bezier pulled towards control point B, t clamped to 0..1: the path of every
    // flying card, coin and effect. The 3D form curves x and y only and keeps C's depth.
    static platform::Vector2 AS_BezierCurve(platform::Vector2 A, platform::Vector2 B, platform::Vector2 C, float t);
    static platform::Vector3 AS_BezierCurve(platform::Vector3 A, platform::Vector3 B, platform::Vector3 C, float t);

    // An attribute's value, or the default when the attribute is missing or does not parse.
    // Numbers are read the same way whatever the user's locale: "." is the decimal point.
    static std::string TryParseString(const platform::XmlAttribute& attribute, std::string def);
    static int32_t TryParseInt(const platform::XmlAttribute& attribute, int32_t def);
    static float TryParseFloat(const platform::XmlAttribute& attribute, float def);
    // "true" or "false" in any letter case.
    static bool TryParseBool(const platform::XmlAttribute& attribute, bool def);
    // Attributes "X", "Y" (and "Z"), each defaulting to the default's component; a missing
    // element gives the whole default.
    static platform::Vector2 TryParseVector2(const platform::XmlNode& node, platform::Vector2 def);
    static platform::Vector3 TryParseVector3(const platform::XmlNode& node, platform::Vector3 def);

    // True when the array exists and has exactly n elements. Arrays of the profile may be
    // absent (std::optional or a pointer); plain containers always exist.
    template <class A>
    static bool LengthCompare(const A& array, int n)
    {
        if constexpr (Nullable<A>) return static_cast<bool>(array) && std::ssize(*array) == n;
        else
            return std::ssize(array) == n;
    }

    // A copy of the array lengthened by count default elements (absent inner arrays, zeros,
    // false). An absent array counts as empty; a count below zero adds nothing.
    template <class A>
    static A AddToArray(const A& array, int count)
    {
        if constexpr (Nullable<A>) {
            using Inner = std::remove_cvref_t<decltype(*array)>;
            return A{AddToArray(array ? *array : Inner{}, count)};
        } else {
            A result = array;
            if (count > 0) result.resize(result.size() + static_cast<std::size_t>(count));
            return result;
        }
    }

    // Maps value linearly from prev onto next when both intervals start at 0 or above and run
    // upwards; otherwise value passes unchanged.
    static float TranslatePointToInterval(float value, TLineF prev, TLineF next);

    // Creates the folder when it is missing and shows it in the desktop file browser (the
    // session's file manager service, else xdg-open). Failures are logged; true when the
    // browser was asked.
    static bool OpenFolderInWinExplorer(const std::string& path);

    static constexpr TPoint Point(int32_t x, int32_t y) { return {x, y}; }

    template <class T>
    static constexpr T sqr(T x)
    {
        return x * x;
    }

private:
    template <class A>
    static constexpr bool Nullable = !std::ranges::range<A> && requires(const A& a)
    {
        static_cast<bool>(a);
        *a;
    };

    // Fisher-Yates from the end: for n from the length down to 2, k uniform in [0, n), and
    // elements k and n - 1 trade places.
    template <class Gen, class Swap>
    static void FisherYates(std::ptrdiff_t length, Gen& gen, Swap&& swap)
    {
        for (std::ptrdiff_t n = length; n >= 2; --n) {
            const std::ptrdiff_t k = gen.Range(0, static_cast<int>(n));
            swap(k, n - 1);
        }
    }

    template <class Card>
    static auto& CardInfoOf(Card& card)
    {
        if constexpr (requires { card.cardInfo; }) return card.cardInfo;
        else
            return card->cardInfo;
    }
};
