#include "table/results/s_Results.h"

#include "platform/host/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "startup/s_Common.h"
#include "table/mists/s_Mists.h"
#include "table/roots/s_Roots.h"
#include "table/spider/s_Spider.h"

#include <algorithm>
#include <string>

void s_Results::Open(int iStars)
{
    isOpen = true;
    givenStars = std::clamp(iStars, 0, 3);
    s_Common::inputIsBlocked = true;
    // No obstacle animation is left behind the panel.
    if (auto* spider = s_Spider::instance.get()) spider->Kill();
    if (auto* roots = s_Roots::instance.get()) roots->Kill();
    if (auto* mists = s_Mists::instance.get()) mists->Kill();
    gameObject().SetActive(true);
    std::string medal;
    for (int k = 0; k < 3; ++k) medal += k < givenStars ? "\u2605" : "\u2606";
    if (auto* caption = captionMedal.get()) caption->SetText(medal);
}

void s_Results::UpdateManaCaption() {}

void s_Results::Update()
{
    if (isOpen && platform::Input::cancelDown()) platform::Application::Quit();
}
