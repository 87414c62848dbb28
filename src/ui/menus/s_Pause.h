#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class s_BacksPanel;
class s_IGM;
class s_Options;

// The in-game panels of a location screen: the in-game menu, its options and card backs.
class s_Pause : public platform::Component {
public:
    static inline platform::Ref<s_Pause> instance;

    platform::Ref<s_IGM> sIgm;
    platform::Ref<s_Options> sOptions;
    platform::Ref<s_BacksPanel> sBacksPanel;

    // Opens the in-game menu (the game panel's menu button, the cancel key).
    static void IGM();

protected:
    void Awake() override;
};
