#include "table/results/s_Results.h"

#include "platform/host/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "startup/s_Common.h"

#include <algorithm>
#include <string>

void s_Results::Open(int iStars)
{
    isOpen = true;
    givenStars = std::clamp(iStars, 0, 3);
    s_Common::inputIsBlocked = true;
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
