#pragma once

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Transform;
} // namespace platform

// Every clickable thing of the interface: a sprite, a label and a hit area tagged "Button".
// Its screen hands it the pointer every frame; a primary press on it runs its click actions.
class s_Button : public platform::Component {
public:
    using Action = std::function<void()>;

    std::vector<Action> onClick;
    std::vector<Action> onOver;
    // The panel the button belongs to: only its own screen's buttons react.
    platform::Ref<platform::GameObject> owner;
    bool ignoreTutorial = false;
    bool doUpdate = true;
    bool doSound = true;
    bool doBreak = true;

    platform::Ref<platform::SpriteRenderer> sprRend;
    platform::Ref<platform::BoxCollider2D> box2d;
    platform::Ref<platform::TextLabel> txt;

    bool Disabled() const { return disabled; }
    void SetDisabled(bool value) { disabled = value; }
    const std::string& Text() const { return text; }
    void SetText(std::string value);

    // Offers the pointer to the buttons under iPos; true when one was there. Only buttons owned
    // by an object named like iOwner react when iOwner is given.
    static bool UpdateCursor(platform::Vector2 iPos, const platform::GameObject* iOwner);
    // One object under the pointer: hover, and a click when the primary button went down.
    static bool UpdateButtonTr(const platform::Transform& iTr, const platform::GameObject* iOwner);

    void OnClick();
    void DoClick();
    void OnOver();
    void EnableCollision(bool value);

private:
    bool disabled = false;
    std::string text;
};
