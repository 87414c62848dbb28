#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

class s_Button;

// The button looks of the common catalogue: template buttons, each with its number, that a
// button copies its sprites, hit area and label box from (s_Button::SetTemplate).
class s_ButtonTemplates : public platform::Component {
public:
    static inline platform::Ref<s_ButtonTemplates> instance;

    std::vector<platform::Ref<s_Button>> buttons;

    // The first template button with that number; null when none has it or there is no
    // catalogue.
    static const s_Button* Find(int iTemplate);

protected:
    void Awake() override;
};
