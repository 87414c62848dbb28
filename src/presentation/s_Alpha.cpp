#include "presentation/s_Alpha.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

void s_Alpha::Collect()
{
    initialized = true;
    for (auto* sprite : GetComponentsInChildren<platform::SpriteRenderer>(true)) targets.emplace_back(sprite);
    for (auto* label : GetComponentsInChildren<platform::TextLabel>(true)) targets.emplace_back(label);
    for (const auto& target : targets) targetsCols.push_back(target->color());
}

void s_Alpha::SetAlpha(float value)
{
    if (!initialized) Collect();
    alpha = std::clamp(value, 0.0f, 1.0f);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto* target = targets[i].get();
        if (!target) continue;
        platform::Color color = targetsCols[i];
        color.a *= alpha;
        target->SetColor(color);
    }
}
