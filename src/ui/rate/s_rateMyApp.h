#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace platform {
class Transform;
}
class s_Button;
class s_Panel;

// The panel that asks the player to rate the game, opened after the story dialogue that asks
// for it while the player has neither rated nor refused ("rated" in the stored settings). Rate
// opens the game's page in the desktop's software centre (its AppStream address), else its web
// page; "rated" is remembered only when one of them opened. When neither can, the panel thanks
// the player and changes nothing else.
class s_rateMyApp : public platform::Component {
public:
    static inline platform::Ref<s_rateMyApp> instance;

    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> titleCaption;
    platform::Ref<s_Button> rateButon, remindButon, noButon;

    // Opens one address and says whether the page opened: xdg-open, waited for. Runs off the
    // frame loop, since a desktop may take a moment to answer.
    using Opener = std::function<bool(const std::string& iAddress)>;
    Opener opener;

    // Opens the panel when the player has not answered yet and a panel exists.
    static void OpenRateMyAppPanel();
    // The addresses Rate tries, in order.
    static std::vector<std::string> StoreAddresses();

    void Open();
    void Close();
    void RateMyApp();
    void RemindMeLater();
    void NoButton();

    // Rate is waiting for the desktop's answer.
    bool Opening() const { return answer.valid(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Answered(bool iOpened);
    void ShowButtons(bool iAsking);

    std::future<bool> answer;
};

// The rate panel over a screen, hidden until it opens.
s_rateMyApp* MakeRatePanel(platform::Transform& iScreenRoot);
