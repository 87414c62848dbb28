#pragma once

#include "platform/scene/Ref.h"
#include "ui/widgets/s_Focusable.h"

class s_EnterName;

// The typed name as the keyboard focus sees it: the caret keys and Space belong to the text,
// and Enter applies the name.
class s_NameField : public s_Focusable {
public:
    platform::Ref<s_EnterName> entry;

    void Press() override;
    bool Step(int) override { return true; }
    bool TakesTyping() const override { return true; }
};
