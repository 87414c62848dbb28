/*
 * Scales the paper to the open fraction and crops its texture by the same share, so the picture is
 * not squashed.
 */
#include "ui/messages/s_MessageScroll.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

void s_MessageScroll::SetHeight(float v)
{
    if (!mat.get()) mat = GetComponent<platform::SpriteRenderer>();
    height = platform::Mathf::Clamp01(v);
    if (auto* paper = mat.get()) {
        paper->SetTextureScale({1, height});
        // Centres the visible strip: height 0.5 gives offset 0.25, showing the picture from 0.25
        // to 0.75.
        paper->SetTextureOffset({0, (1 - height) / 2});
    }
    transform().SetLocalScale({1, height, 1});
}
