#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Ref.h"

#include <array>
#include <string>
#include <vector>

// The effect catalogue: one audio source per sound, in loading order. A field without a source
// plays nothing.
struct TSfxNames {
    using Source = platform::Ref<platform::AudioSource>;

    struct Entry {
        // The sound's name: its file is "/Sfx/<name>.ogg".
        std::string name;
        Source* field;
    };
    // Every field in order, the bonus sounds element by element as sfx_bonusActivate_<i>.
    std::vector<Entry> Entries();

    Source sfx_button_click;
    Source sfx_button_over;
    Source sfx_startLevel;
    Source sfx_map_open;
    Source sfx_results_open;
    Source sfx_results_star;
    Source sfx_build_0;
    Source sfx_map_levelClick;
    Source sfx_bonusComplete;
    Source sfx_shopBuyCard;
    Source sfx_panel_open;
    Source sfx_message_open;
    Source sfx_skipedMove;
    Source sfx_comboStart;
    Source sfx_comboComplete;
    Source sfx_plank_destroy;
    Source sfx_coin_collect;
    Source sfx_mana_collect;
    Source sfx_spider_show;
    Source sfx_spider_kill;
    std::array<Source, 4> sfx_bonusActivate;
    Source sfx_asteroidExplosion;
    Source sfx_lightningTarget_0;
    Source sfx_rootsStart;
    Source sfx_rootsHit;
    Source sfx_mistStart;
    Source sfx_mistHit;
    Source sfx_card_match;
    Source sfx_card_matchWild;
    Source sfx_card_undoMatch;
    Source sfx_card_fail;
    Source sfx_card_pickDeck;
    Source sfx_card_undokDeck;
    Source sfx_card_pickWild;
    Source sfx_card_undoWild;
    Source sfx_freezedCard_destroy;
    Source sfx_card_unlock;
    Source sfx_armor_suiteExp;
    Source sfx_armor_explosion;
    Source sfx_card_pickKey;
    Source sfx_card_pickTorch;
    Source sfx_card_pickFire;
    Source sfx_card_moveBurnedTorch;
    Source sfx_card_hummerAttack;
    Source sfx_wall_hit;
    Source sfx_wall_explosion;
    Source sfx_card_pickWater;
    Source sfx_fire_blowOut;
    Source sfx_card_pickScythe;
    Source sfx_card_unTied;
    Source sfx_card_pickLamp;
};
