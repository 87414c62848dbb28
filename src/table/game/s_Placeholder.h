#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "table/results/TContinueTo.h"

#include <string_view>

namespace platform {
class Runtime;
}
class s_Button;

// Stands in for the screens not built yet (the building screen, the main menu): a panel
// naming where the player would be, a button back to play, which opens the furthest open
// level of the current difficulty, and, standing in for the building screen, its way to the
// map once the map exists.
class s_Placeholder : public platform::Component {
public:
    // The name the placeholder is registered under.
    static constexpr std::string_view kScreen = "Placeholder";
    // The screen the player would be on; set before the placeholder opens.
    static TContinueTo destination;
    static inline platform::Ref<s_Placeholder> instance;

    platform::Ref<platform::TextLabel> caption;
    platform::Ref<s_Button> buttonPlay;
    platform::Ref<s_Button> buttonMap;

    // Registers the placeholder screen.
    static void Register(platform::Runtime& runtime);
    // Builds the placeholder standing in for iWhere: the builder of a named screen not built yet.
    static void BuildFor(TContinueTo iWhere);
    // Changes to the placeholder standing in for iWhere (not Level).
    static void Show(platform::Runtime& runtime, TContinueTo iWhere);

    void Play();
    void Map();

protected:
    void Awake() override;
    void OnDestroy() override;
};
