/*
 * Finds a template button by its number in the current catalogue, the one whose Awake ran last.
 */
#include "ui/widgets/s_ButtonTemplates.h"

#include "platform/scene/Statics.h"
#include "ui/widgets/s_Button.h"

namespace {
// Initialising this constant registers the reset that clears the static reference.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_ButtonTemplates::instance.Reset(); });
    return true;
}();
} // namespace

void s_ButtonTemplates::Awake()
{
    instance = this;
}

const s_Button* s_ButtonTemplates::Find(int iTemplate)
{
    const s_ButtonTemplates* catalogue = instance.get();
    if (!catalogue) return nullptr;
    for (const auto& button : catalogue->buttons)
        if (const s_Button* model = button.get(); model && model->Template() == iTemplate) return model;
    return nullptr;
}
