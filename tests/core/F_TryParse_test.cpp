/*
 * Pins down how the F helpers turn XML attributes and elements into numbers, strings, bools and
 * vectors, and when they give back the caller's default. Small helpers wrap a text in a
 * one-element document and pass its attribute, or a missing one, to the parser. The last test
 * repeats float and vector parsing under a locale with a decimal comma, where the C library reads
 * the same text differently.
 */
#include "core/F.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

using platform::Vector2;
using platform::Vector3;
using platform::XmlDocument;
using platform::XmlNode;

namespace {

// One element whose attribute "v" holds the value under test.
struct OneValue {
    XmlDocument doc;
    explicit OneValue(const std::string& xml) : doc(*XmlDocument::Parse(xml)) {}
    // Use the result in the same expression as With or Without: the temporary that owns the
    // document lives only until that expression ends.
    platform::XmlAttribute v() const { return doc.Root().Attribute("v"); }
};

// The value goes into the XML as it stands, so special characters have to come escaped, as in
// "Hello &amp; bye".
OneValue With(const std::string& value)
{
    return OneValue("<e v=\"" + value + "\"/>");
}
OneValue Without()
{
    return OneValue("<e other=\"1\"/>");
}

} // namespace

TEST(F_TryParse, NumbersAndStrings)
{
    struct FloatCase {
        const char* text;
        float expected;
    };
    // Outer spaces and a leading plus are accepted, but the rest must be a number to its end:
    // "1.5x" gives the default, not 1.5. A value too large for a float, such as "1e99", fails too.
    const FloatCase floats[] = {
        {"14.5", 14.5f},
        {"-0.55", -0.55f},
        {"+3", 3},
        {"  2.25 ", 2.25f},
        {".5", 0.5f},
        {"1e2", 100},
        // Failures give the default (-1).
        {"14,5", -1},
        {"", -1},
        {"abc", -1},
        {"1.5x", -1},
        {"nan", -1},
        {"inf", -1},
        {"1e99", -1},
        {"+-2", -1},
    };
    for (const auto& c : floats) EXPECT_EQ(F::TryParseFloat(With(c.text).v(), -1), c.expected) << c.text;
    EXPECT_EQ(F::TryParseFloat(Without().v(), 7.5f), 7.5f);

    struct IntCase {
        const char* text;
        int32_t expected;
    };
    // 2147483647 is the largest 32-bit value; one more gives the default instead of wrapping
    // round.
    const IntCase ints[] = {
        {"42", 42},         {"-7", -7},  {"+8", 8},    {" 12 ", 12}, {"2147483647", 2147483647},
        {"2147483648", -1}, {"4.0", -1}, {"0x10", -1}, {"", -1},     {"1 2", -1},
    };
    for (const auto& c : ints) EXPECT_EQ(F::TryParseInt(With(c.text).v(), -1), c.expected) << c.text;
    EXPECT_EQ(F::TryParseInt(Without().v(), 99), 99);

    EXPECT_EQ(F::TryParseString(With("Hello &amp; bye").v(), "def"), "Hello & bye");
    // Empty text is a valid string, unlike for numbers, so only a missing attribute gives "def".
    EXPECT_EQ(F::TryParseString(With("").v(), "def"), "");
    EXPECT_EQ(F::TryParseString(Without().v(), "def"), "def");
}

TEST(F_TryParse, BoolsInAnyCase)
{
    struct Case {
        const char* text;
        bool def;
        bool expected;
    };
    const Case cases[] = {
        {"true", false, true},
        {"TRUE", false, true},
        {"tRuE", false, true},
        {" true ", false, true},
        {"false", true, false},
        {"False", true, false},
        // Anything else keeps the default, whichever it is.
        {"1", false, false},
        {"0", true, true},
        {"yes", false, false},
        {"", true, true},
        {"truex", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(F::TryParseBool(With(c.text).v(), c.def), c.expected) << c.text;
    EXPECT_TRUE(F::TryParseBool(Without().v(), true));
    EXPECT_FALSE(F::TryParseBool(Without().v(), false));
}

TEST(F_TryParse, VectorsFallBackPerComponent)
{
    const auto doc = *XmlDocument::Parse(
        R"(<r><full X="1.5" Y="-2" Z="3"/><partial Y="4"/><bad X="x" Y="5,5" Z="6"/></r>)");
    const XmlNode root = doc.Root();
    const Vector3 def{10, 20, 30};

    EXPECT_EQ(F::TryParseVector3(root.Child("full"), def), Vector3(1.5f, -2, 3));
    // Only Y is present, so X and Z stay 10 and 30. In the next case X and the comma in "5,5"
    // fail, yet Z is still read as 6.
    EXPECT_EQ(F::TryParseVector3(root.Child("partial"), def), Vector3(10, 4, 30));
    EXPECT_EQ(F::TryParseVector3(root.Child("bad"), def), Vector3(10, 20, 6));
    EXPECT_EQ(F::TryParseVector3(root.Child("missing"), def), def);

    EXPECT_EQ(F::TryParseVector2(root.Child("full"), Vector2(7, 8)), Vector2(1.5f, -2));
    EXPECT_EQ(F::TryParseVector2(root.Child("partial"), Vector2(7, 8)), Vector2(7, 4));
    EXPECT_EQ(F::TryParseVector2(root.Child("missing"), Vector2(7, 8)), Vector2(7, 8));
}

TEST_F(GermanLocale, FloatsKeepTheDecimalPoint)
{
    if (active.empty())
        GTEST_SKIP() << "no German locale on this system and none could be built (localedef, locales sources)";
    // The locale really is in force: the C library now reads "14.5" as 14.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ASSERT_EQ(std::strtod("14.5", nullptr), 14.0);

    // A parser that followed the C locale would stop at the point and lose the .5.
    EXPECT_EQ(F::TryParseFloat(With("14.5").v(), -1), 14.5f);
    EXPECT_EQ(F::TryParseFloat(With("-0.092").v(), -1), -0.092f);
    EXPECT_EQ(F::TryParseFloat(With("14,5").v(), -1), -1);
    const auto doc = *XmlDocument::Parse(R"(<p X="0.25" Y="-3.5" Z="1.75"/>)");
    EXPECT_EQ(F::TryParseVector3(doc.Root(), {}), Vector3(0.25f, -3.5f, 1.75f));
}
