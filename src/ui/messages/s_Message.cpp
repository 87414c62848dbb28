/*
 * Opens, animates and closes the modal scroll messages and runs the operation behind their first
 * button. Show looks a name up in a table, instantiates the template and passes it to
 * AssignTextTo, which fills in texts and buttons and ends in Open; a routine then unrolls the
 * scroll through Draw while Update ignores the player. Open messages are held in a list whose last
 * live entry is mirrored in the static instance, so closing the newest brings the one below it
 * back. Dismiss and OnDestroy both take a message off that list.
 */
#include "ui/messages/s_Message.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "campaign/location/s_Location.h"
#include "core/s_Const.h"
#include "platform/diag/Assert.h"
#include "platform/host/Application.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "presentation/s_Alpha.h"
#include "profile/s_Player.h"
#include "profile/s_SaveData.h"
#include "startup/s_Fade.h"
#include "ui/messages/MessageTemplate.h"
#include "ui/messages/s_MessageScroll.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"
#include "ui/widgets/s_Caption.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

platform::Ref<s_Message> s_Message::instance;

namespace {
// Every message opened and not yet closed, the last opened last.
std::vector<platform::Ref<s_Message>> openMessages;

// The lambda runs once during static initialisation, and the bool only gives it a place to run.
// The registered reset empties the list, the instance and the hooks together, so none of them
// outlives the screens that filled it.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Message::instance.Reset();
        openMessages.clear();
        s_Message::hooks = {};
    });
    return true;
}();

// text points at a static record of s_TextData and is followed only when the message is shown, so
// the record's contents at that moment are what appears.
struct Entry {
    TMessageName name;
    txt_Message* text;
    // A question: Yes runs the operation, No closes; a notice has one Continue button.
    bool question;
    TMessageOperation operation;
};

using TD = s_TextData;
using Op = TMessageOperation;
// Show searches these rows by name, so their order does not matter, but a name without a row shows
// nothing. BadProfile and LocationComplete are notices whose operation does more than close.
const std::array kMessages{
    Entry{TMessageName::ExitGame, &TD::msg_exit, true, Op::ExitGame},
    Entry{TMessageName::ExitToMap, &TD::msg_exittomap, true, Op::ExitToMap},
    Entry{TMessageName::Replay, &TD::msg_replay, true, Op::Replay},
    Entry{TMessageName::ExitToMenu, &TD::msg_exittomenu, true, Op::ExitToMenu},
    Entry{TMessageName::ProfilesCount, &TD::msg_profilescount, false, Op::Close},
    Entry{TMessageName::ProfileName, &TD::msg_profilename, false, Op::Close},
    Entry{TMessageName::ProfileEmpty, &TD::msg_profileempty, false, Op::Close},
    Entry{TMessageName::NoProfiles, &TD::msg_noprofiles, false, Op::Close},
    Entry{TMessageName::DeleteProfile, &TD::msg_ays, true, Op::DeleteProfile},
    Entry{TMessageName::BadProfile, &TD::msg_badprofile, false, Op::BadProfile},
    Entry{TMessageName::ProfileNotFound, &TD::msg_profilenotfound, false, Op::Close},
    Entry{TMessageName::SpeedBonusNa, &TD::msg_speedBonusNa, false, Op::Close},
    Entry{TMessageName::LocationComplete, &TD::msg_locationComplete, false, Op::LocationComplete},
    Entry{TMessageName::BuildAllBefore, &TD::msg_buildAllBefore, false, Op::Close},
    Entry{TMessageName::ExtrasCopied, &TD::msg_extrasCopied, false, Op::Close},
    Entry{TMessageName::ExtrasCopiedBeside, &TD::msg_extrasCopiedBeside, false, Op::Close},
    Entry{TMessageName::ExtrasCopyFailed, &TD::msg_extrasCopyFailed, false, Op::Close},
};

// Drops entries whose component is gone, then points instance at the last one left. With A, B and
// C open and C destroyed, instance becomes B; with none left it is cleared.
void PruneOpen()
{
    std::erase_if(openMessages, [](const platform::Ref<s_Message>& message) { return !message.get(); });
    if (openMessages.empty()) s_Message::instance.Reset();
    else
        s_Message::instance = openMessages.back();
}

// An unset list, a negative index or an index past the end counts as not completed, so callers
// need no range check.
bool LocationCompleted(const TDifficultyData& iData, int iLocation)
{
    const auto& done = iData.locationsCompleted;
    return done && iLocation >= 0 && static_cast<std::size_t>(iLocation) < done->size() &&
           (*done)[static_cast<std::size_t>(iLocation)];
}

// Guarded like LocationCompleted, but read from the profile as a whole rather than from one
// difficulty's data.
bool DifficultyCompleted(int iDifficulty)
{
    const auto& done = s_Player::saveData.completedDifficulties;
    return done && iDifficulty >= 0 && static_cast<std::size_t>(iDifficulty) < done->size() &&
           (*done)[static_cast<std::size_t>(iDifficulty)];
}

// Calling an empty std::function throws std::bad_function_call, so an unset hook is passed over
// here.
void Call(const std::function<void()>& iHook)
{
    if (iHook) iHook();
}

void SaveProfile()
{
    // A failed save is logged by the storage and leaves the old file whole.
    static_cast<void>(s_SaveData::SaveCurrentProfile());
}
} // namespace

// Nothing already open is closed first: the new message goes on top, and showing the same name
// twice stacks two messages.
void s_Message::Show(TMessageName iMessageName)
{
    const auto* entry = std::ranges::find(kMessages, iMessageName, &Entry::name);
    if (entry == kMessages.end()) return;
    platform::GameObject* object = platform::Instantiate(platform::Template("Message", MessageTemplate::Build),
                                                         {0, 0, 0}, platform::Quaternion::identity());
    auto* message = object ? object->GetComponent<s_Message>() : nullptr;
    VM_ASSERT(message, "the message template carries an s_Message");
    if (!message) return;
    // Name and operation are set before AssignTextTo opens the message; until then they hold the
    // defaults ExitGame and Close.
    message->messageName = iMessageName;
    message->operation = entry->operation;
    platform::Log::Info("message " + std::string(MessageNameText(iMessageName)) + " shown");
    if (entry->question) AssignTextTo(*object, *entry->text, &TD::msg_buttonYes, &TD::msg_buttonNo);
    else
        AssignTextTo(*object, *entry->text, &TD::msg_buttonContinue);
}

// Pruning first lets the answer fall back to the message below when the newest one is gone.
std::optional<TMessageName> s_Message::OpenName()
{
    PruneOpen();
    if (const s_Message* message = instance.get()) return message->messageName;
    return std::nullopt;
}

// Closes only the newest message; one opened earlier stays and becomes the instance again.
void s_Message::Close()
{
    PruneOpen();
    if (s_Message* message = instance.get()) message->Dismiss();
}

// Everything Draw works from (height, text scale, text colour) must be in place before the final
// call to Open, which draws the first frame at once.
void s_Message::AssignTextTo(platform::GameObject& iMsgObj, const txt_Message& iTxtMsg, const txt_Button* iBtn0,
                             const txt_Button* iBtn1)
{
    auto* message = iMsgObj.GetComponent<s_Message>();
    if (!message) return;
    message->AssignText(iTxtMsg);
    // A null record hides its button. Without either record both are hidden, and the cancel key is
    // what remains to close the message.
    const std::pair<s_Button*, const txt_Button*> buttons[] = {{message->button0.get(), iBtn0},
                                                               {message->button1.get(), iBtn1}};
    for (const auto& [button, record] : buttons) {
        if (!button) continue;
        button->gameObject().SetActive(record != nullptr);
        if (record) button->AssignTextData(record);
    }
    // A notice's one button stands in the middle.
    if (auto* first = message->button0.get(); first && !iBtn1) {
        platform::Vector3 at = first->transform().localPosition();
        at.x = 0;
        first->transform().SetLocalPosition(at);
    }
    // Scale and colour are stored at full strength here because Draw multiplies them by the
    // progress; once Draw(0) has run, a fading caption stands at alpha 0.
    message->startScale = {iTxtMsg.textScale.x, iTxtMsg.textScale.y};
    if (const s_Caption* caption = message->txt.get()) message->startTxtColor = caption->color();
    message->Open();
}

void s_Message::AssignText(const txt_Message& iTxtMsg)
{
    height = iTxtMsg.height;
    transform().SetLocalScale({iTxtMsg.scale.x, iTxtMsg.scale.y, 1});
    // The offset is added to the current position instead of replacing it, so this is to run once
    // per message object.
    transform().SetLocalPosition(transform().localPosition() +
                                 platform::Vector3{iTxtMsg.offSet.x, iTxtMsg.offSet.y, 0});
    fadeinText = iTxtMsg.fadeinText;
    if (auto* caption = txt.get()) caption->AssignText(iTxtMsg);
}

// Registers the message as the newest, draws it rolled up and starts the unrolling. The claim is
// taken before the routine starts, so input is held from the first frame of the animation.
void s_Message::Open()
{
    instance = this;
    openMessages.emplace_back(this);
    // Must be read before Draw(0), which writes alpha 0 into the shadow; read afterwards, the
    // shadow would stay invisible for good.
    if (const auto* shadow = shadowRend.get()) startShadowColor = shadow->color();
    gameObject().SetName("Message");
    Draw(0);
    // Until IOpen clears this flag, Update returns at once, so a key press during the unrolling
    // neither closes the message nor presses a button.
    isAnimating = true;
    claim.Take(&gameObject());
    StartRoutine(IOpen());
}

platform::Routine s_Message::IOpen()
{
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_message_open);
    for (float t = 0; t < 1;) {
        co_await platform::NextFrame{};
        // Unscaled time keeps the scroll moving while the game's time is stopped. At speed 3 and
        // 60 frames a second t grows by 0.05 a frame, about a third of a second in all; the cap
        // makes the last Draw land exactly on 1.
        t = std::min(t + platform::Time::unscaledDeltaTime() * speed, 1.0f);
        Draw(platform::Mathf::SmoothStep(0, 1, t));
    }
    isAnimating = false;
}

// Places every moving part from one progress value, so they stay in step. With height 0.6 and
// progress 0.5 the rollers stand at 0.6 * 0.5 * 4.78 = 1.434 above and below the centre, and the
// paper is 0.3 high.
void s_Message::Draw(float iProgress)
{
    progress = iProgress;
    const float travel = height * iProgress * kRollerTravel;
    if (auto* top = topTr.get()) top->SetLocalPosition({0, travel, 0});
    if (auto* bottom = bottomTr.get()) bottom->SetLocalPosition({0, -travel, 0});
    if (auto* shadow = shadowRend.get()) {
        // Scaled from the stored colour, not the current one, or the alpha would shrink further
        // with each frame. A stored alpha of 0.6 gives 0.3 halfway.
        platform::Color color = startShadowColor;
        color.a = startShadowColor.a * iProgress;
        shadow->SetColor(color);
    }
    if (auto* paper = paperScroll.get()) paper->SetHeight(height * iProgress);
    // Squaring holds the buttons back behind the paper: at progress 0.5 their alpha is only 0.25.
    if (auto* buttons = buttonsFader.get()) buttons->SetAlpha(iProgress * iProgress);
    // Without fadeinText the caption keeps the look AssignText gave it. With it, the text
    // stretches vertically along with the paper and fades in.
    if (auto* caption = txt.get(); caption && fadeinText) {
        caption->transform().SetLocalScale({startScale.x, startScale.y * iProgress, 0});
        platform::Color color = startTxtColor;
        color.a = startTxtColor.a * iProgress;
        caption->SetColor(color);
    }
}

void s_Message::Update()
{
    if (isAnimating || InputClaim::BlockedFor(gameObject())) return;
    if (platform::Input::cancelDown()) {
        // The key closed this message: the screen below must not take it for its own.
        platform::Input::ConsumeFrame();
        Dismiss();
        return;
    }
    s_Button::UpdateCursor(platform::Input::pointerWorld(), &gameObject());
    HandleKeys();
}

void s_Message::HandleKeys()
{
    using platform::Input;
    using platform::Key;
    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    if (Input::GetKeyDown(Key::Tab)) MoveFocus(shift ? -1 : 1);
    // With at most two buttons the four arrows need no layout: Left and Up step back, Right and
    // Down step forward.
    for (const auto& [key, step] :
         {std::pair{Key::Left, -1}, std::pair{Key::Up, -1}, std::pair{Key::Right, 1}, std::pair{Key::Down, 1}})
        if (Input::GetKeyDown(key)) MoveFocus(step);
    if (Input::returnDown() || Input::GetKeyDown(Key::Space)) {
        for (s_Button* button : {button0.get(), button1.get()})
            if (button && button->Focused() && button->CanFocus()) {
                // Consumed before the press, so that whatever the press opens or uncovers does not
                // answer the same key. The return then leaves without touching the buttons again.
                Input::ConsumeFrame();
                button->Press();
                return;
            }
    }
}

// Steps through the buttons that can take the focus now, wrapping at both ends. A single button
// simply gets the focus back.
void s_Message::MoveFocus(int iStep)
{
    std::vector<s_Button*> buttons;
    for (s_Button* button : {button0.get(), button1.get()})
        if (button && button->CanFocus()) buttons.push_back(button);
    if (buttons.empty()) return;
    const auto at = std::ranges::find_if(buttons, [](const s_Button* button) { return button->Focused(); });
    const int count = static_cast<int>(buttons.size());
    // With nothing focused yet, a forward step starts at the first button and a backward step at
    // the last.
    int next = iStep > 0 ? 0 : count - 1;
    if (at != buttons.end()) {
        (*at)->SetFocused(false);
        // The remainder of a negative number is negative in C++, hence the added count: from
        // button 0 of 2 a step of -1 gives (-1 + 2) % 2 = 1.
        next = ((static_cast<int>(at - buttons.begin()) + iStep) % count + count) % count;
    }
    buttons[static_cast<std::size_t>(next)]->SetFocused(true);
}

// Leaves the list before the object is destroyed, so on return instance already names the message
// below, or none, whenever OnDestroy may run.
void s_Message::Dismiss()
{
    claim.Release();
    std::erase_if(openMessages, [this](const platform::Ref<s_Message>& message) { return message.get() == this; });
    if (instance == this) instance.Reset();
    PruneOpen();
    platform::Destroy(&gameObject());
}

// Covers a message whose object is destroyed without Dismiss; after a Dismiss its entry is already
// off the list.
void s_Message::OnDestroy()
{
    claim.Release();
    std::erase_if(openMessages, [this](const platform::Ref<s_Message>& message) { return message.get() == this; });
    PruneOpen();
}

// After Dismiss the cases use only locals and statics, because the message's own object is on its
// way out. Keep it so when adding an operation.
void s_Message::Run(TMessageOperation iOperation)
{
    switch (iOperation) {
    case Op::Close: Dismiss(); break;
    case Op::ExitGame:
        Dismiss();
        platform::Application::Quit();
        break;
    case Op::ExitToMap:
        // The hook writes the running game into the profile and SaveProfile then stores that
        // profile; swapped, the stored file would lack the latest state. A failed save does not
        // stop the exit.
        Call(hooks.saveGame);
        SaveProfile();
        Call(hooks.leavePause);
        Dismiss();
        s_Fade::ChangeScene("Map", s_Const::fadeMiddle, true);
        break;
    case Op::Replay:
        // Closed first, so the replay hook runs with this message's claim already released.
        Dismiss();
        Call(hooks.replay);
        break;
    case Op::ExitToMenu:
        Call(hooks.saveGame);
        SaveProfile();
        Call(hooks.leavePause);
        Dismiss();
        s_Fade::ChangeScene("MainMenu", s_Const::fadeSlow, true);
        break;
    case Op::DeleteProfile:
        // Here the hook runs while the message is still open and holding its claim.
        Call(hooks.deleteProfile);
        Dismiss();
        break;
    case Op::BadProfile:
        Dismiss();
        // The damaged profile's own file, and only ever a file of the save folder.
        s_SaveData::DeleteProfile();
        break;
    case Op::LocationComplete: {
        const s_Location* location = s_Location::instance.get();
        const TDifficultyData* data = s_Player::CurrentData();
        // The credits need the current difficulty and this location both completed and
        // exitToCreditsWasMade still unset. Without a current location or current data they are
        // not due.
        const bool creditsDue = location && data && DifficultyCompleted(s_Player::saveData.difficulty) &&
                                LocationCompleted(*data, location->location) && !data->exitToCreditsWasMade;
        Dismiss();
        if (creditsDue) {
            s_Player::exitToCredits = true;
            s_Fade::ChangeScene("MainMenu", s_Const::fadeSlow, true);
        }
        // Runs whether or not the credits are due.
        s_Awards::CheckForNewAwards();
        break;
    }
    }
}
