#include "table/game/s_Game.h"

#include "core/s_Const.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "profile/s_Player.h"
#include "startup/s_Common.h"
#include "table/level/s_Level.h"

#include <string>

namespace {
// Lives in this file so that any use of the controller links the reset in.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] {
        s_Game::instance.Reset();
        s_Game::doLoad = false;
        s_Game::loadLevel = 0;
        s_Game::loadLocation = 0;
    });
    return true;
}();
} // namespace

void s_Game::Awake()
{
    instance = this;
    AwakeAction();
    s_Player::time = s_Const::moveTime;
}

void s_Game::AwakeAction()
{
    if (!doLoad) return;
    doLoad = false;
    if (auto* level = sLevel.get()) level->Load(loadLocation, loadLevel);
}

void s_Game::DecreaseStartAnimCardsCount()
{
    auto* level = sLevel.get();
    if (!level) return;
    if (--level->startAnimCardsCount == 0) s_Common::inputIsBlocked = false;
}

void s_Game::ShowCardsLeft(int iCount)
{
    if (auto* caption = cardsLeftCaption.get()) caption->SetText(std::to_string(iCount));
}
