#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The paper of a message's scroll. It shows the middle part of its picture, as tall as the
// open fraction, so the paper grows from the centre as the rollers part.
class s_MessageScroll : public platform::Component {
public:
    float Height() const { return height; }
    // v is kept within 0..1: 0 rolled up, 1 the whole picture.
    void SetHeight(float v);

private:
    platform::Ref<platform::SpriteRenderer> mat;
    float height = 0;
};
