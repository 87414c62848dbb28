#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

class s_BuildButton;

// Buttons bought strictly in order; only the first unbought one shows.
class s_BuildGroup : public platform::Component {
public:
    std::vector<platform::Ref<s_BuildButton>> buttons;

    // Every button bought (an empty group is).
    bool IsCompleted() const;
    // The first unbought button's index, the button count when all are bought.
    int GetActualIndex() const;
    // The first unbought button's price; none when all are bought.
    int GetLowestBuildingPrice() const;
};
