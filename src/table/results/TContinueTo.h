#pragma once

// Where the results' Continue leads.
enum class TContinueTo {
    Building,
    Level,
    Map,
    Menu,
};
