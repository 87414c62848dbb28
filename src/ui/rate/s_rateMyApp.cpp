/*
 * Builds the rating panel and carries a press on Rate from the button to the stored answer.
 * MakeRatePanel creates the objects and ties the three buttons to the component; RateMyApp then
 * tries the addresses on another thread and leaves a future, which Update polls until it is ready
 * and hands to Answered. Refusing and a page that opened end alike: s_Common::rated is set and
 * saved, and the panel closes. OpenRateMyAppPanel finds the panel through the static instance,
 * which is set in Awake and given up in OnDestroy.
 */
#include "ui/rate/s_rateMyApp.h"

#include "platform/io/Log.h"
#include "platform/io/Process.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "profile/s_SaveData.h"
#include "startup/s_Common.h"
#include "ui/dialogs/s_Dialog.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <chrono>

namespace {

// The captions' sorting order; the plate sits one below at 4999 and the shade two below at 4998.
constexpr int kOrder = 5000;

bool OpenWithXdg(const std::string& iAddress)
{
    auto run = platform::Process::Run({"xdg-open", platform::Process::DesktopArgument(iAddress)}, false);
    // No result means the command could not be run, while a non-zero exit code means it ran and
    // opened nothing; both return false, so the search goes on to the next address.
    if (!run) {
        platform::Log::Warning("cannot open " + iAddress + ": " + run.ErrorMessage());
        return false;
    }
    if (run->exitCode != 0) platform::Log::Warning("nothing opened " + iAddress);
    return run->exitCode == 0;
}

[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_rateMyApp::instance.Reset(); });
    return true;
}();

// Hands over the record's address, so give it catalogue records, which live as long as the
// program, and not temporaries.
void SetButton(const platform::Ref<s_Button>& iButton, const txt_Button& iText, bool iShown)
{
    s_Button* button = iButton.get();
    if (!button) return;
    button->AssignTextData(&iText);
    button->gameObject().SetActive(iShown);
}

} // namespace

std::vector<std::string> s_rateMyApp::StoreAddresses()
{
    return {std::string("appstream:") + VELMORIA_APP_ID, VELMORIA_HOMEPAGE};
}

void s_rateMyApp::OpenRateMyAppPanel()
{
    // Checked here and not in Open, which shows the panel whatever the flag says.
    if (s_Common::rated) return;
    if (s_rateMyApp* panel = instance.get()) panel->Open();
}

void s_rateMyApp::Awake()
{
    instance = this;
    opener = OpenWithXdg;
    // The story dialogue that asks for a rating opens the panel of the screen it ends on.
    s_Dialog::openRateMyApp = [] { OpenRateMyAppPanel(); };
    // Needs frames only while the desktop is asked to open the page.
    KeepAwake(false);
}

void s_rateMyApp::OnDestroy()
{
    // A later panel may have taken the place in its own Awake, so only the current holder clears
    // it.
    if (instance.get() == this) instance.Reset();
}

void s_rateMyApp::Open()
{
    s_Panel* shown = panel.get();
    if (!shown || shown->IsOpen()) return;
    // An earlier opening may have ended in the thanks, so title and buttons go back to the
    // question first.
    if (auto* title = titleCaption.get()) s_TextData::AssignText(title->gameObject(), s_TextData::ratemyapp_title);
    ShowButtons(true);
    shown->Open();
}

void s_rateMyApp::Close()
{
    if (s_Panel* shown = panel.get(); shown && shown->IsOpen()) shown->Close();
}

void s_rateMyApp::ShowButtons(bool iAsking)
{
    SetButton(rateButon, s_TextData::ratemyapp_rate, iAsking);
    // Remind later doubles as Continue under the thanks; its click still only closes the panel and
    // leaves the flag alone.
    SetButton(remindButon, iAsking ? s_TextData::ratemyapp_remindlater : s_TextData::msg_buttonContinue, true);
    SetButton(noButon, s_TextData::ratemyapp_no, iAsking);
}

void s_rateMyApp::RateMyApp()
{
    // A second press is dropped: replacing a pending std::async future would block the frame until
    // its task ended.
    if (Opening()) return;
    // Each address in turn, off the frame loop; the first that opens ends the search.
    answer = std::async(std::launch::async, [tryOpen = opener, addresses = StoreAddresses()] {
        for (const std::string& address : addresses)
            if (tryOpen && tryOpen(address)) return true;
        return false;
    });
    KeepAwake(true);
}

void s_rateMyApp::Update()
{
    // A zero wait asks without blocking; get() below then empties the future, so Opening() is
    // already false when Answered runs.
    if (!Opening() || answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    KeepAwake(false);
    Answered(answer.get());
}

void s_rateMyApp::Answered(bool iOpened)
{
    if (!iOpened) {
        // Nothing to rate in: the player is thanked and asked again another time.
        if (auto* title = titleCaption.get()) s_TextData::AssignText(title->gameObject(), s_TextData::ratemyapp_thanks);
        ShowButtons(false);
        return;
    }
    s_Common::rated = true;
    s_SaveData::SaveCommonData();
    Close();
}

void s_rateMyApp::RemindMeLater()
{
    Close();
}

void s_rateMyApp::NoButton()
{
    s_Common::rated = true;
    s_SaveData::SaveCommonData();
    Close();
}

s_rateMyApp* MakeRatePanel(platform::Transform& iScreenRoot)
{
    using platform::GameObject;
    auto* panelObj = GameObject::Create("RateMyApp", &iScreenRoot);
    auto* panel = panelObj->AddComponent<s_Panel>();
    panel->speed = 1.5f;
    panel->closeOnClickOutside = false;
    auto* shade = GameObject::Create("shadowRend", &panelObj->transform());
    auto* shadeSprite = shade->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    shadeSprite->SetSortingOrder(kOrder - 2);
    panel->shadow = shadeSprite;
    GameObject* content = GameObject::Create("panelTr", &panelObj->transform());
    panel->content = content;
    auto* plate = GameObject::Create("plate", &content->transform());
    plate->AddComponent<platform::SpriteRenderer>(WidgetTemplates::PlateSprite(900, 430))->SetSortingOrder(kOrder - 1);

    auto* rate = panelObj->AddComponent<s_rateMyApp>();
    rate->panel = panel;
    platform::TextLabel* title = WidgetTemplates::MakeLabel(
        *content, "titleCaption", {0, 0.9f, 0}, WidgetTemplates::kCaptionColor, kOrder, s_TextData::ratemyapp_title);
    title->SetWordWrap(true);
    title->SetRectSize({8.2f, 1.6f});
    rate->titleCaption = title;
    const platform::Vector2 size{2.6f, 0.8f};
    s_Button* rateButton = WidgetTemplates::MakeButton(*panelObj, *content, "rateButon", {-2.9f, -0.9f, 0}, size,
                                                       s_TextData::ratemyapp_rate, kOrder);
    s_Button* remindButton = WidgetTemplates::MakeButton(*panelObj, *content, "remindButon", {0, -0.9f, 0}, size,
                                                         s_TextData::ratemyapp_remindlater, kOrder);
    s_Button* noButton = WidgetTemplates::MakeButton(*panelObj, *content, "noButon", {2.9f, -0.9f, 0}, size,
                                                     s_TextData::ratemyapp_no, kOrder);
    platform::Ref<s_rateMyApp> self(rate);
    // The handlers hold a Ref and test it on each click, so a click after the component has gone
    // does nothing.
    rateButton->onClick.push_back([self] {
        if (self) self->RateMyApp();
    });
    remindButton->onClick.push_back([self] {
        if (self) self->RemindMeLater();
    });
    noButton->onClick.push_back([self] {
        if (self) self->NoButton();
    });
    rate->rateButon = rateButton;
    rate->remindButon = remindButton;
    rate->noButon = noButton;
    panelObj->SetActive(false);
    return rate;
}
