#pragma once

#include "velmoria-tool/json/RecordJson.h"
#include "velmoria-tool/sim/Simulation.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace tool {

// The sim's line protocol: one command a line, one JSON answer a line, {"ok":true,...} or
// {"ok":false,"error":"..."}. A refused command changes nothing.
class SimProtocol {
public:
    explicit SimProtocol(Simulation& sim) : sim_(sim) {}

    Json Execute(std::string_view line);
    // Answers every command until the input ends; blank lines are skipped.
    void Run(std::istream& in, std::ostream& out);

    // The commands and their arguments, for the tool's help.
    static const char* Help();

private:
    Simulation& sim_;
};

} // namespace tool
