#include "startup/s_GamePointer.h"

#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

platform::GameObject& s_GamePointer::Create(platform::GameObject& iCommon)
{
    auto* pointer = platform::GameObject::Create("gameCursor", &iCommon.transform());
    // The picture's tip is its centre, so the object stands where the pointer points.
    pointer->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get("ui/cursor"))->SetSortingOrder(kOrder);
    pointer->AddComponent<s_GamePointer>();
    pointer->SetActive(false);
    return *pointer;
}

void s_GamePointer::Awake()
{
    // A pointer that moves brings its own frames; at rest there is nothing to follow.
    KeepAwake(false);
}

void s_GamePointer::OnEnable()
{
    Follow();
}

void s_GamePointer::LateUpdate()
{
    Follow();
}

void s_GamePointer::Follow()
{
    const platform::Vector2 at = platform::Input::pointerWorld();
    const platform::Vector3 was = transform().position();
    transform().SetPosition({at.x, at.y, was.z});
}
