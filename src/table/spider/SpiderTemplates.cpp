/*
 * Builds the spider, its webs and the torn-web effect in code as templates. The spider's root
 * holds two branches: the parent of the webs, and the body, which carries the hit area, the thread
 * and the animated picture. s_Spider moves the body as a whole, while the clips made here turn,
 * squash and tint the parts beneath it, so code and clips don't write the same transform. The clip
 * names are a contract with s_Spider, which plays them by name.
 */
#include "table/spider/SpiderTemplates.h"

#include "core/Tags.h"
#include "core/s_Const.h"
#include "platform/anim/Animation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "table/obstacles/EffectParts.h"
#include "table/spider/s_Spider.h"
#include "table/spider/s_SpiderWeb.h"
#include "table/spider/s_UnwrapWebFx.h"

#include <memory>
#include <string>

using EffectParts::Child;
using EffectParts::Picture;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;

namespace {

// Over the cards and their drops; the spider hangs in front of its webs.
constexpr int kWebsOrder = 1000;
constexpr int kBodyOrder = 1300;
// The body's picture is 1.3 x 1.2 units; the thread leaves it at the top and reaches far above
// the table, so it hangs from out of sight wherever the spider is.
constexpr platform::Vector2 kBodyArea{1.2f, 1.1f};
constexpr float kThreadFoot = 0.42f;
constexpr float kThreadLength = 12;

// The body sways as it hangs; burned, it curls up, chars and shakes as it climbs away. The
// idle clip keys every property the kill clip changes, so playing it puts the body back.
void BodyClips(platform::Animation& anim)
{
    auto idle = std::make_shared<AnimationClip>("spider_idle_0", 3.0f, platform::WrapMode::Loop);
    // The empty path means the object that holds the Animation. The sway starts and ends at -4
    // degrees, so the loop has no jump.
    idle->Track("", AnimatedProperty::RotationZ, AnimationCurve{{0, -4}, {1.5f, 4}, {3.0f, -4}});
    for (auto p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        idle->Track("", p, AnimationCurve{{0, 1}, {3.0f, 1}});
    for (auto p : {AnimatedProperty::ColorR, AnimatedProperty::ColorG, AnimatedProperty::ColorB})
        idle->Track("", p, AnimationCurve{{0, 1}, {3.0f, 1}});
    anim.AddClip(std::move(idle));

    // Clamped, the burned look stays until s_Spider has lifted the body away and switched the
    // object off.
    auto kill = std::make_shared<AnimationClip>("spider_kill_0", 2.0f, platform::WrapMode::ClampForever);
    kill->Track("", AnimatedProperty::RotationZ,
                AnimationCurve{{0, 0}, {0.1f, 14}, {0.2f, -12}, {0.3f, 10}, {0.45f, -6}, {0.6f, 3}, {2.0f, 0}});
    // Width and height first go opposite ways, 1.15 against 0.85 at 0.15 s, which squashes the
    // body before both shrink.
    kill->Track("", AnimatedProperty::ScaleX, AnimationCurve{{0, 1}, {0.15f, 1.15f}, {0.5f, 0.8f}, {2.0f, 0.75f}});
    kill->Track("", AnimatedProperty::ScaleY, AnimationCurve{{0, 1}, {0.15f, 0.85f}, {0.5f, 0.85f}, {2.0f, 0.8f}});
    // Red fades later than green and blue: at 0.1 s it is still 1 while they are at 0.55, so the
    // body glows reddish before it darkens.
    kill->Track("", AnimatedProperty::ColorR, AnimationCurve{{0, 1}, {0.1f, 1}, {0.5f, 0.45f}, {2.0f, 0.4f}});
    for (auto p : {AnimatedProperty::ColorG, AnimatedProperty::ColorB})
        kill->Track("", p, AnimationCurve{{0, 1}, {0.1f, 0.55f}, {0.5f, 0.3f}, {2.0f, 0.3f}});
    anim.AddClip(std::move(kill));
}

// The thread hangs still, and jerks as the burned spider pulls itself up.
void StrandClips(platform::Animation& anim)
{
    // Named like the body's idle clip on purpose: s_Spider::InstantShow plays this one name on
    // both animations.
    auto idle = std::make_shared<AnimationClip>("spider_idle_0", 1.0f, platform::WrapMode::Loop);
    // A flat track, yet needed: it brings the thread back to 0 after the kill clip has turned it.
    idle->Track("", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {1.0f, 0}});
    anim.AddClip(std::move(idle));
    auto kill = std::make_shared<AnimationClip>("spider_strand_kill_0", 1.2f, platform::WrapMode::ClampForever);
    kill->Track("", AnimatedProperty::RotationZ,
                AnimationCurve{{0, 0}, {0.12f, 2.5f}, {0.3f, -2}, {0.5f, 1.2f}, {0.75f, -0.5f}, {1.2f, 0}});
    anim.AddClip(std::move(kill));
}

void BuildSpider(GameObject& root)
{
    auto* spider = root.AddComponent<s_Spider>();
    // The drop overshoots and bounces: over a fall of 10 units, 1.05 is half a unit below the
    // resting point and 0.98 is 0.2 above it.
    spider->dropCurve = AnimationCurve{{0, 0, 0, 0}, {0.78f, 1.05f, 0, 0}, {0.9f, 0.98f, 0, 0}, {1, 1, 0, 0}};
    spider->killCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    spider->showWebCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

    GameObject& webs = Child(root, "webs");
    webs.AddComponent<platform::SortingGroup>()->SetSortingOrder(kWebsOrder);
    spider->webTr = &webs.transform();

    GameObject& body = Child(root, "spiderBody");
    body.SetTag(std::string(Tags::Spider));
    body.AddComponent<platform::SortingGroup>()->SetSortingOrder(kBodyOrder);
    // On the body and not on the root, so the hit area travels with the spider; the picture's sway
    // doesn't turn it.
    body.AddComponent<platform::BoxCollider2D>()->size = kBodyArea;
    spider->spiderTr = &body.transform();

    // A child of the body, so it moves along, but beside the picture, so the body's curling and
    // charring don't touch it. Its origin is the thread's foot, the point about which the kill
    // clip jerks it.
    GameObject& strand = Child(body, "strand", {0, kThreadFoot, 0});
    // Raised by half its length to start at the foot: it covers 0.42 to 12.42 above the body's
    // origin.
    Picture(Child(strand, "thread", {0, kThreadLength / 2, 0}), "levelwide/spider_thread");
    auto* strandAnim = strand.AddComponent<platform::Animation>();
    StrandClips(*strandAnim);
    spider->strandAnim = strandAnim;

    // The picture has its own object so that its clip can turn and scale it without disturbing the
    // position s_Spider sets on the body.
    GameObject& picture = Child(body, "spider");
    Picture(picture, "levelwide/spider_body", 1);
    auto* bodyAnim = picture.AddComponent<platform::Animation>();
    BodyClips(*bodyAnim);
    spider->spiderAnim = bodyAnim;
}

platform::Template WebTemplate(int k)
{
    return {"spiderWeb_" + std::to_string(k), [k](GameObject& root) {
                Picture(root, "levelwide/web_" + std::to_string(k));
                // Also the mark by which s_Spider::GetWebsTrs recognises a web among the children.
                root.AddComponent<s_SpiderWeb>()->template_ = k;
            }};
}

} // namespace

TSpiderTemplate MakeSpiderTemplates()
{
    TSpiderTemplate spider;
    spider.spider = {"Spider", BuildSpider};
    // Pushed in index order, since a saved web names its picture by its place in this list.
    for (int k = 0; k < s_Const::webPictures; ++k) spider.spiderWebs.push_back(WebTemplate(k));
    return spider;
}

platform::Template MakeUnwrapWebTemplate()
{
    return {"unwrapWeb", [](GameObject& root) {
                root.AddComponent<platform::SortingGroup>();
                auto* fx = root.AddComponent<s_UnwrapWebFx>();
                fx->webRend = Picture(Child(root, "web"), "overlays/web");
                // Shreds of silk blow off the card as the web tears.
                auto* silk = Child(root, "silk").AddComponent<platform::ParticleSystem>();
                auto& s = silk->settings();
                s.looping = false;
                s.duration = 0.1f;
                // No steady flow: all 16 shreds come from the burst below.
                s.rate = 0;
                s.burst = 16;
                s.lifetimeMin = 0.7f;
                s.lifetimeMax = 1.4f;
                s.speedMin = 0.4f;
                s.speedMax = 1.3f;
                s.radius = 0.6f;
                s.sizeMin = 0.06f;
                s.sizeMax = 0.14f;
                s.endSize = 0.4f;
                // A tenth of the pull on the roots' dust, so the silk drifts where the earth
                // falls.
                s.gravity = 0.4f;
                s.startColor = {0.96f, 0.97f, 1.0f, 0.9f};
                // Alpha 0 at the end lets the shreds fade out instead of vanishing.
                s.endColor = {0.85f, 0.88f, 0.95f, 0};
                s.additive = false;
                silk->SetSortingOrder(1);
            }};
}
