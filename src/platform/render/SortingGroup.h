#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Draws everything below its object as one layer at its sorting order: the renderers inside
// sort among themselves and never mix with those of another group. A group inside a group sorts
// among its parent's renderers, unless it sorts at the root: then it ignores every enclosing
// group and takes its place among the outermost layers.
class SortingGroup : public Component {
public:
    SortingGroup();

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool sortAtRoot() const { return sortAtRoot_; }
    void SetSortAtRoot(bool value) { sortAtRoot_ = value; }

private:
    int sortingOrder_ = 0;
    bool sortAtRoot_ = false;
};

} // namespace platform
