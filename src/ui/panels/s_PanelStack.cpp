/*
 * Keeps the open panels in opening order, so the last live one can be treated as the top.
 * Destroyed panels are pruned whenever the stack is read or changed.
 */
#include "ui/panels/s_PanelStack.h"

#include "platform/scene/Statics.h"
#include "ui/panels/s_Panel.h"

#include <algorithm>

std::vector<platform::Ref<s_Panel>> s_PanelStack::panels;

namespace {
[[maybe_unused]] const bool registered = [] {
    // Each pass removes one panel, so the loop ends when Top finds none.
    platform::Statics::Register([] {
        while (s_Panel* top = s_PanelStack::Top()) s_PanelStack::Remove(*top);
    });
    return true;
}();
} // namespace

void s_PanelStack::Prune()
{
    std::erase_if(panels, [](const platform::Ref<s_Panel>& panel) { return !panel.get(); });
}

void s_PanelStack::Push(s_Panel& iPanel)
{
    // Removed first, so a panel is listed once and reopening moves it to the top: A, B becomes B,
    // A.
    Remove(iPanel);
    panels.emplace_back(&iPanel);
}

void s_PanelStack::Remove(const s_Panel& iPanel)
{
    std::erase_if(panels, [&](const platform::Ref<s_Panel>& panel) { return panel.get() == &iPanel; });
    Prune();
}

s_Panel* s_PanelStack::Top()
{
    // Pruning first guarantees that the last entry is a live panel.
    Prune();
    return panels.empty() ? nullptr : panels.back().get();
}

std::size_t s_PanelStack::Count()
{
    Prune();
    return panels.size();
}
