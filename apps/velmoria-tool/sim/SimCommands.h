#pragma once

#include <CLI/CLI.hpp>

#include <functional>

namespace tool {

// Adds `sim`, `autoplay` and `solve` to the tool; the chosen one is stored in `run`.
void AddSimCommands(CLI::App& app, std::function<void()>& run);

} // namespace tool
