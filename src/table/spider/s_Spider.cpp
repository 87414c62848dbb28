/*
 * Makes the level's spider from its saved record, drops it into view, spreads its webs over the
 * table and takes it all away when it is killed. Prepare turns the saved position into the resting
 * point B and the hidden start A, and stores the webs' full scale and colour. IStartAnim lowers
 * the body from A to B and starts IShowWebs on the way; Kill stops both and runs IHideWebs beside
 * IKill, which lifts the body back to A's height. InstantShow skips the motion and sets the
 * finished state.
 */
#include "table/spider/s_Spider.h"

#include "audio/s_Audio.h"
#include "campaign/tutorial/s_Tutorial.h"
#include "platform/anim/Animation.h"
#include "platform/diag/Assert.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "platform/time/Time.h"
#include "table/Table.h"
#include "table/cards/s_Templates.h"
#include "table/game/LevelWideInput.h"
#include "table/level/LevelWidePieces.h"
#include "table/level/s_Level.h"
#include "table/spider/s_SpiderWeb.h"
#include "ui/dialogs/s_Dialog.h"

#include <algorithm>

namespace {
// Evaluated at program start for its side effect: it registers the reset of the static instance.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Spider::instance.Reset(); });
    return true;
}();

// The spider hangs this far above its resting point before it drops, out of sight.
constexpr platform::Vector3 kHangingHeight{0, 10, 0};
} // namespace

void s_Spider::LoadFromData(const s_levelData& iData)
{
    // Comes before the checks, so a level without a spider still loses the old one.
    DestroyAllSpiders();
    const TSavedSpider& saved = iData.spider;
    const s_Templates* templates = s_Templates::instance.get();
    if (!saved.enabled || !templates) return;
    platform::GameObject* object = LevelWidePieces::MakeObject(templates->pSpider.spider, "Spider");
    s_Spider* spider = object ? object->GetComponent<s_Spider>() : nullptr;
    VM_REQUIRE(spider && spider->spiderTr && spider->webTr, "the spider template needs s_Spider, spiderTr and webTr");
    instance = spider;
    // Must be set before Prepare runs, which reads this position as the resting point.
    spider->spiderTr->SetPosition(saved.position.vector());
    if (!saved.webs) return;
    for (const TSavedWeb& web : *saved.webs) {
        platform::GameObject* piece = LevelWidePieces::Make(templates->pSpider.spiderWebs, web.template_,
                                                            "spiderWeb_" + std::to_string(web.template_), web.position,
                                                            web.rotation, web.scale, *spider->webTr);
        if (auto* tag = piece ? piece->GetComponent<s_SpiderWeb>() : nullptr) tag->template_ = web.template_;
    }
}

void s_Spider::DestroyAllSpiders()
{
    if (s_Spider* spider = instance.get()) LevelWidePieces::Remove(spider->gameObject());
    instance.Reset();
}

void s_Spider::ShowSpider()
{
    s_Spider* spider = instance.get();
    // A killed spider is switched off but still the instance; it must not drop again.
    if (spider && spider->gameObject().activeSelf()) spider->StartAnimation();
}

bool s_Spider::isSpiderAnimNow()
{
    const s_Spider* spider = instance.get();
    return spider && spider->isAnimating;
}

void s_Spider::Awake()
{
    instance = this;
}

void s_Spider::Start()
{
    Prepare();
    // Under an open dialog the spider stays hidden above, as Prepare has already raised it, until
    // ShowSpider is called.
    if (!s_Dialog::IsOpen()) StartAnimation();
}

void s_Spider::OnDestroy()
{
    // A newer spider may hold the instance by now and keeps it.
    if (instance == this) instance.Reset();
}

void s_Spider::Prepare()
{
    // A second pass would take the raised position for the resting point and the zeroed webs for
    // their full size.
    if (prepared) return;
    prepared = true;
    VM_ASSERT(spiderTr && webTr, "a spider needs its body and the parent of its webs");
    B = spiderTr->position();
    // For a body saved at y = 2, B.y is 2 and A.y is 12; A.y - B.y is the range of both the drop
    // and the climb.
    A = B + kHangingHeight;
    spiderTr->SetPosition(A);
    // The four lists run in step, index i being the same web in each, and are filled before
    // SetWebs(0) shrinks the webs.
    for (platform::SpriteRenderer* web : webTr->gameObject().GetComponentsInChildren<platform::SpriteRenderer>(true)) {
        webRends.emplace_back(web);
        webTrs.emplace_back(&web->transform());
        webScales.push_back(web->transform().localScale());
        webColors.push_back(web->color());
    }
    SetWebs(0);
}

bool s_Spider::Appearing() const
{
    // An inactive spider doesn't count as appearing, whether or not its webs were ever shown.
    return gameObject().activeSelf() && !appeared;
}

void s_Spider::StartAnimation()
{
    // The controller's start-up and the spider's own first frame both ask for the drop.
    if (!gameObject().activeSelf() || dropStarted) return;
    // ShowSpider may come before Start, and the drop needs A and B.
    Prepare();
    dropStarted = true;
    dropRoutine = StartRoutine(IStartAnim(startDelay));
}

void s_Spider::SetWebs(float a)
{
    for (std::size_t i = 0; i < webRends.size(); ++i) {
        platform::SpriteRenderer* web = webRends[i].get();
        if (!web) continue;
        const platform::Vector3 scale = webScales[i];
        // Worked out from the stored scale, not the current one, so repeated calls don't add up:
        // at a = 0.5 a web saved at 0.8 is shown at 0.4, and an alpha of 0.9 becomes 0.45.
        web->transform().SetLocalScale({a * scale.x, a * scale.y, 1});
        platform::Color color = webColors[i];
        color.a *= a;
        web->SetColor(color);
    }
}

platform::Routine s_Spider::IStartAnim(float iDelay)
{
    isAnimating = true;
    // The matching release is at the end of IShowWebs, not of this routine.
    LevelWideInput::Hold();
    co_await platform::Seconds{iDelay};
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_spider_show);
    const float range = A.y - B.y;
    bool websStarted = false;
    float t = 0;
    while (true) {
        t += platform::Time::deltaTime() * dropSpeed;
        // Here t is a share of the drop, not seconds: a dropSpeed of 2 would finish in half a
        // second, and webStartTime is measured on the same scale.
        if (!websStarted && t >= webStartTime) {
            websStarted = true;
            websRoutine = StartRoutine(IShowWebs());
            if (s_Level* level = Table::Level()) level->WrapAllCards();
        }
        t = std::min(t, 1.0f);
        // The curve may pass 1, which carries the body below B for a moment before it settles.
        spiderTr->SetPosition(A - platform::Vector3{0, dropCurve.Evaluate(t) * range, 0});
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};
    isAnimating = false;
}

platform::Routine s_Spider::IShowWebs()
{
    float t = 0;
    // Without webs the loop is skipped, and the spider counts as appeared at once.
    while (!webRends.empty()) {
        t = std::min(1.0f, t + platform::Time::deltaTime());
        SetWebs(showWebCurve.Evaluate(t));
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
    appeared = true;
    LevelWideInput::Release();
}

platform::Routine s_Spider::IHideWebs()
{
    float t = 0;
    while (!webRends.empty()) {
        t = std::min(1.0f, t + platform::Time::deltaTime());
        // The same curve as the showing, run backwards from full size to nothing.
        SetWebs(1 - showWebCurve.Evaluate(t));
        if (t >= 1) break;
        co_await platform::NextFrame{};
    }
}

void s_Spider::Kill()
{
    if (!gameObject().activeSelf()) return;
    // Killed before its first frame, the spider would otherwise have no A and B to climb between.
    Prepare();
    // At the level's end the drop or the webs may still be on their way.
    StopRoutine(dropRoutine);
    // Left running, it would enlarge the webs while IHideWebs shrinks them.
    StopRoutine(websRoutine);
    // Keeps a late ShowSpider from starting the drop during the climb.
    dropStarted = true;
    appeared = true;
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_spider_kill);
    isAnimating = true;
    websRoutine = StartRoutine(IHideWebs());
    if (s_Level* level = Table::Level()) level->UnwrapAllCards();
    if (auto* body = spiderAnim.get()) body->CrossFade("spider_kill_0");
    if (auto* strand = strandAnim.get()) strand->CrossFade("spider_strand_kill_0");
    // The climb moves the body while the two clips shake its picture and thread.
    StartRoutine(IKill());
}

platform::Routine s_Spider::IKill()
{
    const float range = A.y - B.y;
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + platform::Time::deltaTime() * killSpeed);
        spiderTr->SetPosition(B + platform::Vector3{0, killCurve.Evaluate(t) * range, 0});
        co_await platform::NextFrame{};
    }
    isAnimating = false;
    s_Tutorial::CheckForTutorialAction(TTutorialAction::WaitForSpiderMatched);
    // Last: the routine ends with its object.
    gameObject().SetActive(false);
}

void s_Spider::InstantShow()
{
    Prepare();
    // Any drop, climb or web routine under way would overwrite the state set below.
    StopAllRoutines();
    // Brings back a spider that IKill switched off.
    gameObject().SetActive(true);
    dropStarted = true;
    appeared = true;
    isAnimating = false;
    for (auto* anim : {spiderAnim.get(), strandAnim.get()})
        if (anim) {
            // The idle clip also keys scale and colour, so it undoes the curled and charred look
            // of a kill.
            anim->Play("spider_idle_0");
            // Applies the pose now instead of leaving the old one up until the next animation
            // update.
            anim->Sample();
        }
    spiderTr->SetPosition(B);
    SetWebs(1);
    if (s_Level* level = Table::Level()) level->WrapAllCards();
}

std::vector<platform::Transform*> s_Spider::GetWebsTrs() const
{
    std::vector<platform::Transform*> webs;
    if (!webTr) return webs;
    // Direct children that carry s_SpiderWeb, in their order.
    for (const auto& child : webTr->children())
        if (child->GetComponent<s_SpiderWeb>()) webs.push_back(&child->transform());
    return webs;
}

platform::Vector3 s_Spider::RestingPoint() const
{
    // Before Prepare the body still stands at its saved place; afterwards it may hang above or be
    // moving, so B is the answer.
    return prepared || !spiderTr ? B : spiderTr->position();
}
