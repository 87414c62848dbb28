#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "table/cards/TCardTemplate.h"

#include <array>
#include <memory>
#include <vector>

// Effects the rules spawn on the table.
struct TEffectsTemplates {
    platform::Template pMultiplierImpulse;
    platform::Template pFreezedExplosion;
    platform::Template pPlankExplosion;
    platform::Template pArmorExplosion;
    std::array<platform::Template, 4> pArmorSuitesExplosion;
    platform::Template pUnwarapWeb;
    platform::Template pAsteroid;
    platform::Template pAsteroidExplosion;
    platform::Template pChainLightning;
    platform::Template pLightningExplosion;
    platform::Template pCardChanger;
    platform::Template pCardChangerExplosion;
    platform::Template pHummerImpulse;
    platform::Template pHummerImpulse_exp;
    // By wall strength.
    std::vector<platform::Template> pWallDestroy;
    // By root piece template.
    std::vector<platform::Template> pRootsExplosion;
};

struct TSpiderTemplate {
    platform::Template spider;
    std::vector<platform::Template> spiderWebs;
};

struct TRootsTemplate {
    platform::Template rootsObject;
    std::vector<platform::Template> rootsTemplates;
};

struct TMistsTemplate {
    platform::Template mistsObject;
    platform::Template mistObject;
    std::vector<platform::Template> mistsTemplates;
};

// The game screen's catalogue of templates and card art.
class s_Templates : public platform::Component {
public:
    // The catalogue that became active first; empty when it is gone.
    static platform::Ref<s_Templates> instance;

    std::vector<std::shared_ptr<platform::AudioClip>> gameMusic;
    platform::Template pGroup;
    platform::Template pLevelCard;
    platform::Template pGame;
    // By the profile's backKind.
    std::vector<platform::SpritePtr> pBacks;
    // Element 0 is the set in use.
    std::vector<TCardTemplate> pCardsSet;
    platform::Template pDeckCard;
    platform::Template pCoin;
    platform::Template pMana;
    TEffectsTemplates pEffects;
    TSpiderTemplate pSpider;
    TRootsTemplate pRoots;
    TMistsTemplate pMists;

    s_Templates();
    // The card set of the art, the backs, both card templates, the coin and the mana bottle
    // and the effects of the obstacles and the bonuses.
    void LoadCards();
    // The spider, roots and mists with their webs, pieces, clouds and effects.
    void LoadLevelWide();
    // An effect at a place, drawn at this sorting order; an empty template shows nothing.
    static platform::GameObject* SpawnEffect(const platform::Template& effect, const platform::Transform& at,
                                             int sortingOrder);

protected:
    void OnEnable() override;
    void OnDestroy() override;
};
