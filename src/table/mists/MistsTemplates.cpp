/*
 * Builds the template set for mists: the container, a single mist and one cloud per picture. Each
 * template pairs a name with a builder that adds components to the root object it is given. A mist
 * is built without clouds; s_Mist::Prepare later collects those placed below its "clouds" child.
 */
#include "table/mists/MistsTemplates.h"

#include "core/Tags.h"
#include "core/s_Const.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_MistCloud.h"
#include "table/mists/s_Mists.h"

#include <string>

using platform::GameObject;

namespace {

// Clouds let a little of the table show through.
constexpr float kCloudAlpha = 0.94f;

void BuildMist(GameObject& root)
{
    auto* mist = root.AddComponent<s_Mist>();
    mist->showMistCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    root.SetTag(std::string(Tags::Mist));
    mist->boxCollider2d = root.AddComponent<platform::BoxCollider2D>();
    mist->mistTr = &GameObject::Create("clouds", &root.transform())->transform();
}

platform::Template CloudTemplate(int k)
{
    // k is captured by value because the builder outlives this call.
    return {"cloud_" + std::to_string(k), [k](GameObject& root) {
                auto* cloud = root.AddComponent<s_MistCloud>();
                cloud->template_ = k;
                cloud->sortingGroup = root.AddComponent<platform::SortingGroup>();
                auto* sprite = root.AddComponent<platform::SpriteRenderer>(
                    platform::SpriteLibrary::Get("levelwide/cloud_" + std::to_string(k)));
                // s_MistCloud::Initialize takes the sprite's colour as the resting one, so this
                // alpha has to be set before it runs.
                sprite->SetAlpha(kCloudAlpha);
                cloud->cloudRend = sprite;
            }};
}

} // namespace

TMistsTemplate MakeMistsTemplates()
{
    TMistsTemplate mists;
    mists.mistsObject = {"Mists", [](GameObject& root) { root.AddComponent<s_Mists>(); }};
    mists.mistObject = {"Mist", BuildMist};
    // Pushed in order of k, so a cloud's template_ is also its index in this list.
    for (int k = 0; k < s_Const::cloudPictures; ++k) mists.mistsTemplates.push_back(CloudTemplate(k));
    return mists;
}
