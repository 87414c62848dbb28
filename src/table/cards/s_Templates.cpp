/*
 * Fills the game screen's catalogue of templates, holds the instance that table code reads, and
 * spawns effects from it. LoadCards and LoadLevelWide fill different members but both write into
 * pEffects. SpawnEffect is static and takes its template from the caller, so it needs no catalogue
 * itself.
 */
#include "table/cards/s_Templates.h"

#include "platform/render/SortingGroup.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Statics.h"
#include "table/bonuses/BonusTemplates.h"
#include "table/cards/CardTemplates.h"
#include "table/drops/DropTemplates.h"
#include "table/mists/MistsTemplates.h"
#include "table/obstacles/ObstacleTemplates.h"
#include "table/roots/RootsTemplates.h"
#include "table/spider/SpiderTemplates.h"

platform::Ref<s_Templates> s_Templates::instance;

s_Templates::s_Templates()
{
    // A local static, so the reset is registered once, however many catalogues are constructed.
    static const bool registered = (platform::Statics::Register([] { instance.Reset(); }), true);
    (void)registered;
}

void s_Templates::LoadCards()
{
    pCardsSet = {MakeCardSet()};
    pBacks = MakeBacks();
    pLevelCard = MakeLevelCardTemplate();
    pDeckCard = MakeDeckCardTemplate();
    pCoin = MakeCoinTemplate();
    pMana = MakeManaTemplate();
    MakeObstacleEffects(pEffects);
    MakeBonusEffects(pEffects);
}

void s_Templates::LoadLevelWide()
{
    pSpider = MakeSpiderTemplates();
    pRoots = MakeRootsTemplates();
    pMists = MakeMistsTemplates();
    pEffects.pUnwarapWeb = MakeUnwrapWebTemplate();
    pEffects.pRootsExplosion = MakeRootsExplosionTemplates();
}

platform::GameObject* s_Templates::SpawnEffect(const platform::Template& effect, const platform::Transform& at,
                                               int sortingOrder)
{
    if (!effect) return nullptr;
    platform::GameObject* object = platform::Instantiate(effect, at.position(), at.rotation());
    // An effect without a SortingGroup is still spawned and returned; it just keeps its own
    // drawing order.
    if (auto* sorting = object ? object->GetComponent<platform::SortingGroup>() : nullptr)
        sorting->SetSortingOrder(sortingOrder);
    return object;
}

void s_Templates::OnEnable()
{
    if (!instance) instance = this;
}

void s_Templates::OnDestroy()
{
    // A second catalogue that never became the instance must not clear the first one's reference.
    if (instance == this) instance.Reset();
}
