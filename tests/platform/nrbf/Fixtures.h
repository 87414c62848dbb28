#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Streams written by the platform's own formatter (tests/interop/Peer.cs: "Peer write KIND
// OUT"), each with the JSON of its record as that program printed it.
inline std::vector<std::uint8_t> FixtureBytes(const std::string& name)
{
    std::ifstream in(std::string(VELMORIA_TEST_DATA_DIR) + "/fixtures/" + name + ".bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline nlohmann::ordered_json FixtureJson(const std::string& name)
{
    std::ifstream in(std::string(VELMORIA_TEST_DATA_DIR) + "/fixtures/" + name + ".json");
    return nlohmann::ordered_json::parse(in);
}
