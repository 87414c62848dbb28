#pragma once

#include "platform/scene/Ref.h"

#include <cstddef>
#include <vector>

class s_Panel;

// The open panels, the last opened on top. Only the top panel takes the pointer and keys;
// panels leave the stack when they close, are hidden or go away.
class s_PanelStack {
public:
    s_PanelStack() = delete;

    // A panel already on the stack moves to the top.
    static void Push(s_Panel& iPanel);
    static void Remove(const s_Panel& iPanel);
    // Null when no panel is open.
    static s_Panel* Top();
    static std::size_t Count();

private:
    static void Prune();
    static std::vector<platform::Ref<s_Panel>> panels;
};
