#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Draws everything below its object as one layer at its sorting order: the renderers inside
// sort among themselves and never mix with those of another group.
class SortingGroup : public Component {
public:
    SortingGroup();

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

} // namespace platform
