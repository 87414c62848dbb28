#include "table/cards/s_Templates.h"

#include "platform/scene/Statics.h"
#include "table/cards/CardTemplates.h"

platform::Ref<s_Templates> s_Templates::instance;

s_Templates::s_Templates()
{
    static const bool registered = (platform::Statics::Register([] { instance.Reset(); }), true);
    (void)registered;
}

void s_Templates::LoadCards()
{
    pCardsSet = {MakeCardSet()};
    pBacks = MakeBacks();
    pLevelCard = MakeLevelCardTemplate();
    pDeckCard = MakeDeckCardTemplate();
}

void s_Templates::OnEnable()
{
    if (!instance) instance = this;
}

void s_Templates::OnDestroy()
{
    if (instance == this) instance.Reset();
}
