#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>

class s_Button;
class s_Panel;
class s_mapLevel;

// The small panel over a level's button: the level's number, its stars, the mana mark of a
// level whose mana was all collected, and the play button. It opens above a low button and
// below a high one; a press beside it closes it.
class s_preStartPanel : public platform::Component {
public:
    platform::Ref<s_Panel> panel;
    platform::Ref<platform::Transform> panelTr;
    platform::Ref<platform::TextLabel> levelCaption;
    std::array<platform::Ref<platform::GameObject>, 3> stars;
    platform::Ref<platform::GameObject> manaIcon;
    platform::Ref<s_Button> playButton;
    // The half width of the panel, which keeps it on the screen.
    float halfWidth = 1.7f;

    // The level whose panel is open, or was last.
    s_mapLevel* Level() const { return level.get(); }
    int StarsShown() const;
    bool ManaShown() const;

    void Open(s_mapLevel& iLevel);
    void PlayButtonClick();

protected:
    void Update() override;

private:
    platform::Ref<s_mapLevel> level;
};
