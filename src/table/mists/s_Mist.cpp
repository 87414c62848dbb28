/*
 * Runs one bank of clouds through its fade-in, the lamps that hit it and the end of the level.
 * Prepare has to come first, because fading, hitting, counting and killing all work from the lists
 * it fills. Health lives in the clouds and drops at once, so GetCloudsCount is right straight
 * after Hit or Kill, while the animations still run.
 */
#include "table/mists/s_Mist.h"

#include "audio/s_Audio.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "table/cards/s_LevelCard.h"
#include "table/mists/s_MistCloud.h"

#include <algorithm>

void s_Mist::Prepare()
{
    sClouds.clear();
    cloudsRends.clear();
    cloudsTrs.clear();
    cloudsScales.clear();
    cloudsColors.clear();
    if (!mistTr) return;
    for (s_MistCloud* cloud : mistTr->gameObject().GetComponentsInChildren<s_MistCloud>(true)) {
        // Has to run before the resting scale and colour are read below, and before the fade at
        // value 0 shrinks the cloud to nothing. One entry goes into each list per cloud, so index
        // i means the same cloud in all five.
        cloud->Initialize();
        sClouds.emplace_back(cloud);
        cloudsRends.push_back(cloud->cloudRend);
        cloudsTrs.emplace_back(&cloud->transform());
        cloudsScales.push_back(cloud->startScale);
        cloudsColors.push_back(cloud->startColor);
    }
    UpdateStartAnim(0);
}

void s_Mist::UpdateStartAnim(float value)
{
    const float a = showMistCurve.Evaluate(value);
    for (std::size_t i = 0; i < cloudsTrs.size(); ++i) {
        // With a = 0.5, a cloud of scale 2 and alpha 0.94 is drawn at scale 1 and alpha 0.47.
        if (auto* cloud = cloudsTrs[i].get()) cloud->SetLocalScale({a * cloudsScales[i].x, a * cloudsScales[i].y, 1});
        if (auto* sprite = cloudsRends[i].get()) sprite->SetAlpha(a * cloudsColors[i].a);
    }
}

void s_Mist::Hit()
{
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_mistHit);
    for (const auto& card : mistedCards)
        if (s_LevelCard* misted = card.get()) misted->UnmistCard();
    for (const auto& cloud : sClouds)
        if (s_MistCloud* c = cloud.get()) c->Hit();
}

int s_Mist::GetCloudsCount() const
{
    return static_cast<int>(
        std::ranges::count_if(sClouds, [](const auto& cloud) { return cloud && cloud->health > 0; }));
}

void s_Mist::Kill()
{
    for (const auto& cloud : sClouds)
        if (s_MistCloud* c = cloud.get()) c->KillAnim();
}

// Walks the direct children of mistTr instead of sClouds, so it also works before Prepare.
std::vector<platform::Transform*> s_Mist::GetCloudsTrs() const
{
    std::vector<platform::Transform*> clouds;
    if (!mistTr) return clouds;
    for (const auto& child : mistTr->children())
        if (child->GetComponent<s_MistCloud>()) clouds.push_back(&child->transform());
    return clouds;
}
