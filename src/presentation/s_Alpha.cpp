/*
 * Fades a group by writing colours worked out afresh from remembered ones. The first SetAlpha
 * collects the targets and their colours; every call then starts from those colours and not from
 * the current ones, so repeated fades do not build up. Each target list and its colour list run in
 * parallel by index.
 */
#include "presentation/s_Alpha.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "presentation/targetObject.h"

namespace {

template <class T>
void Remember(const std::vector<platform::Ref<T>>& targets, std::vector<platform::Color>& cols)
{
    cols.clear();
    // An empty reference still gets a colour, which keeps the two lists in step.
    for (const auto& target : targets) cols.push_back(target ? target->color() : platform::Color::white());
}

template <class T>
void Apply(const std::vector<platform::Ref<T>>& targets, const std::vector<platform::Color>& cols, float alpha,
           bool absolute)
{
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto* target = targets[i].get();
        if (!target) continue;
        platform::Color color = cols[i];
        // With a remembered alpha of 0.5 and a fader at 0.5, the result is 0.5 when absolute and
        // 0.25 otherwise.
        color.a = absolute ? alpha : color.a * alpha;
        target->SetColor(color);
    }
}

} // namespace

void s_Alpha::Collect()
{
    // Collecting happens once: objects added later are not faded, and a colour changed elsewhere
    // is overwritten by the next SetAlpha.
    initialized = true;
    if (targetsKind == TTargetsKind::OnlyTargeted) {
        sprites.clear();
        txts.clear();
        for (auto* marked : GetComponentsInChildren<targetObject>(true)) {
            if (auto* sprite = marked->GetComponent<platform::SpriteRenderer>()) sprites.emplace_back(sprite);
            if (auto* label = marked->GetComponent<platform::TextLabel>()) txts.emplace_back(label);
        }
    } else if (targetsKind == TTargetsKind::ExcludeTargeted || automate) {
        const bool exclude = targetsKind == TTargetsKind::ExcludeTargeted;
        sprites.clear();
        txts.clear();
        for (auto* sprite : GetComponentsInChildren<platform::SpriteRenderer>(true))
            if (!exclude || !sprite->GetComponent<targetObject>()) sprites.emplace_back(sprite);
        for (auto* label : GetComponentsInChildren<platform::TextLabel>(true))
            if (!exclude || !label->GetComponent<targetObject>()) txts.emplace_back(label);
    }
    // With Default and automate off neither branch has run, so the arrays stay as set and only
    // their colours are read.
    Remember(sprites, spritesCols);
    Remember(txts, txtsCols);
}

void s_Alpha::SetAlpha(float value)
{
    if (!initialized) Collect();
    alpha = platform::Mathf::Clamp01(value);
    Apply(sprites, spritesCols, alpha, spritesAbsoluteAlpha);
    Apply(txts, txtsCols, alpha, txtsAbsoluteAlpha);
}
