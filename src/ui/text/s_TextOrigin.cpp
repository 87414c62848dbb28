/*
 * Keeps one origin component per label: Of adds it and records the position on first use, and
 * Place always measures from that record.
 */
#include "ui/text/s_TextOrigin.h"

#include "platform/scene/GameObject.h"

s_TextOrigin& s_TextOrigin::Of(platform::GameObject& iLabel)
{
    if (auto* known = iLabel.GetComponent<s_TextOrigin>()) return *known;
    auto* made = iLabel.AddComponent<s_TextOrigin>();
    made->origin = iLabel.transform().localPosition();
    return *made;
}

void s_TextOrigin::Place(platform::Vector2 iOffSet)
{
    transform().SetLocalPosition(origin + platform::Vector3{iOffSet.x, iOffSet.y, 0});
}
