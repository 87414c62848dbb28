#pragma once

#include "platform/math/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "startup/InputClaim.h"
#include "ui/messages/TMessageName.h"
#include "ui/messages/TMessageOperation.h"
#include "ui/text/TextRecords.h"

#include <functional>
#include <optional>

class s_Alpha;
class s_Button;
class s_Caption;
class s_MessageScroll;

// A modal message over any screen: a paper scroll that unrolls with a short text and one or
// two buttons, a question or a notice. While it is open it holds an input claim scoped to
// itself, so only its own buttons hear the player. Once unrolled the cancel key closes it
// without running its operation, and the key press goes no further that frame; Tab and the
// arrows move the keyboard focus over its buttons, Enter and Space press the focused one.
//
// The messages sit below the table and the menus, so what an operation needs of those rooms
// comes through hooks, each set by the screen that owns the action when it is made (and
// cleared with every reset of the statics); an operation whose hook is unset skips that step:
//   saveGame       the game screen: the wild-card row written into the profile
//                  (ExitToMap, ExitToMenu: "if a game is running")
//   leavePause     the in-game menu: its pause ends (ExitToMap, ExitToMenu)
//   replay         the in-game menu: its replay action (Replay)
//   deleteProfile  the profile list: its selected profile is deleted (DeleteProfile)
class s_Message : public platform::Component {
public:
    struct Hooks {
        std::function<void()> saveGame;
        std::function<void()> leavePause;
        std::function<void()> replay;
        std::function<void()> deleteProfile;
    };
    static inline Hooks hooks;

    // The message last opened that is still open.
    static platform::Ref<s_Message> instance;

    // Rollers stand at ±height × open × this, in the scroll's units.
    static constexpr float kRollerTravel = 4.78f;

    platform::Ref<s_Caption> txt;
    TMessageName messageName = TMessageName::ExitGame;
    TMessageOperation operation = TMessageOperation::Close;
    platform::Ref<platform::Transform> tr, topTr, bottomTr;
    platform::Ref<platform::SpriteRenderer> shadowRend;
    platform::Ref<s_MessageScroll> paperScroll;
    platform::Ref<s_Button> button0, button1;
    // The buttons come out with the paper rather than ride on a rolled-up scroll.
    platform::Ref<s_Alpha> buttonsFader;
    // Unrolls per second.
    float speed = 3;

    // Opens the named message.
    static void Show(TMessageName iMessageName);
    // The open message's name, none while no message is open.
    static std::optional<TMessageName> OpenName();
    // Closes the open message without running its operation.
    static void Close();
    // A text and up to two button texts put on a message object, which then opens. A missing
    // second button record hides the second button and centres the first.
    static void AssignTextTo(platform::GameObject& iMsgObj, const txt_Message& iTxtMsg,
                             const txt_Button* iBtn0 = nullptr, const txt_Button* iBtn1 = nullptr);

    void AssignText(const txt_Message& iTxtMsg);
    void Open();
    // Closes this message: its object goes and its input claim is released.
    void Dismiss();
    // The first button's operation.
    void Run(TMessageOperation iOperation);

    bool IsAnimating() const { return isAnimating; }
    float Height() const { return height; }
    // 0 rolled up .. 1 unrolled, after the easing.
    float Progress() const { return progress; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine IOpen();
    void Draw(float iProgress);
    void HandleKeys();
    void MoveFocus(int iStep);

    InputClaim claim;
    platform::Color startShadowColor{0, 0, 0, 0.6f};
    platform::Vector2 startScale{0.25f, 0.25f};
    platform::Color startTxtColor{1, 1, 1, 1};
    float height = 0.6f;
    float progress = 0;
    bool fadeinText = false;
    bool isAnimating = false;
};
