/*
 * Names the fixtures that the parameterised record tests run over, and how gtest prints and labels
 * each one.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

// The four streams the interop peer writes: two profiles and two levels.
struct Sample {
    const char* name;
    bool profile;
};

inline void PrintTo(const Sample& sample, std::ostream* os)
{
    *os << sample.name;
}

inline auto PeerSamples()
{
    return testing::Values(Sample{"fresh-profile", true}, Sample{"rich-profile", true}, Sample{"rich-level", false},
                           Sample{"plain-level", false});
}

inline std::string SampleTestName(const testing::TestParamInfo<Sample>& info)
{
    // gtest allows only letters, digits and underscores in these names, so "fresh-profile" becomes
    // "freshprofile".
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
}
