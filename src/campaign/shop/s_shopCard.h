#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// One card of the wild-card row as the shop shows it: a wild number card or a joker, drawn
// from the cards' own art.
class s_shopCard : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> paper, icon, cornerTop, cornerBottom;

    // A number 2..14 shows a wild number card, 15 a joker.
    void Show(int iNumber);
};
