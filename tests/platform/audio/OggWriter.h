#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Encodes 16-bit samples as an Ogg Vorbis file, so the loader is tested on real files
// without committing binary fixtures.
void WriteOgg(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int channels, int rate);

// A sine tone of that length.
std::vector<std::int16_t> Tone(float seconds, int channels, int rate);
