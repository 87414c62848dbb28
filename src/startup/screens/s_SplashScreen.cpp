/*
 * Builds the splash objects and steps through the logo slots until one is empty or the slots run
 * out, then switches to the studio logo. One logo object serves the whole sequence: its sprite is
 * swapped and its clip replayed for each slot. Control returns here through the static instance,
 * on which s_Logo calls Next when a logo ends. Build leaves both logo objects inactive, and Start
 * or PlayStudioLogo activates the one that is due.
 */
#include "startup/screens/s_SplashScreen.h"

#include "platform/anim/Animation.h"
#include "platform/input/Input.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Paths.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Statics.h"
#include "presentation/s_StudioGrain.h"
#include "profile/s_SaveData.h"
#include "startup/s_Camera.h"
#include "startup/s_Common.h"

#include <string>

namespace {
// Registers, during static initialisation, a callback that empties the shared instance; the bool
// is there to give the lambda a place to run.
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_SplashScreen::instance.Reset(); });
    return true;
}();

using platform::GameObject;

platform::SpriteRenderer* Picture(GameObject& parent, const char* name, const char* sprite, platform::Vector3 at,
                                  int order)
{
    auto* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* rend = object->AddComponent<platform::SpriteRenderer>(platform::SpriteLibrary::Get(sprite));
    rend->SetSortingOrder(order);
    // Pictures start clear, and the studio clips raise their alpha through tracks addressed by the
    // child's name.
    rend->SetAlpha(0);
    return rend;
}
} // namespace

std::filesystem::path s_SplashScreen::LogoPath(int iSlot)
{
    return platform::Paths::GameDataFolder() / "Logos" / ("logo_" + std::to_string(iSlot) + ".png");
}

platform::SpritePtr s_SplashScreen::LoadLogo(int iSlot)
{
    const std::filesystem::path path = LogoPath(iSlot);
    // A missing file gives null without a warning, since an empty slot is an ordinary way for the
    // sequence to end.
    if (!platform::Files::FileExists(path)) return nullptr;
    auto image = platform::Image::Load(path);
    if (!image) {
        platform::Log::Warning("logo '" + path.string() + "' is left out: " + image.ErrorMessage());
        return nullptr;
    }
    return platform::Sprite::FromImage(path.stem().string(), std::move(*image));
}

bool s_SplashScreen::SkipPressed()
{
    using platform::Input;
    using platform::Key;
    return Input::GetMouseButtonDown(platform::MouseButton::Primary) || Input::returnDown() ||
           Input::GetKeyDown(Key::Space) || Input::cancelDown();
}

void s_SplashScreen::Build()
{
    s_Camera::CreateMain({0, 0, 0, 1});
    auto* root = GameObject::Create("SplashScreen");
    auto* splash = root->AddComponent<s_SplashScreen>();

    auto* logo = GameObject::Create("logoObj", &root->transform());
    auto* logoRend = logo->AddComponent<platform::SpriteRenderer>();
    logoRend->SetSortingOrder(5);
    auto* logoAnim = logo->AddComponent<platform::Animation>();
    // Playback waits for an explicit Play, so the sprite is in place before its clip starts.
    logoAnim->SetPlayAutomatically(false);
    s_Logo::AddClips(*logoAnim);
    auto* sLogo = logo->AddComponent<s_Logo>();
    sLogo->anim = logoAnim;
    logo->SetActive(false);

    auto* studio = GameObject::Create("studioObj", &root->transform());
    // The sorting orders stack the studio picture: glow at 1, mark and name at 3, grain on top at
    // 4.
    Picture(*studio, "glow", "startup/studio_glow", {0, 0.7f, 0}, 1);
    Picture(*studio, "mark", "startup/studio_mark", {0, 0.95f, 0}, 3);
    Picture(*studio, "name", "startup/studio_name", {0, -1.75f, 0}, 3);
    platform::SpriteRenderer* grain = Picture(*studio, "grain", "startup/grain", {0, 0, 0}, 4);
    grain->SetAdditive(true);
    auto* grainFx = grain->gameObject().AddComponent<s_StudioGrain>();
    grainFx->material = grain;
    grainFx->delay = 0.04f;
    auto* studioAnim = studio->AddComponent<platform::Animation>();
    studioAnim->SetPlayAutomatically(false);
    s_StudioLogo::AddClips(*studioAnim);
    auto* sStudio = studio->AddComponent<s_StudioLogo>();
    sStudio->anim = studioAnim;
    studio->SetActive(false);

    splash->logoObj = logo;
    splash->logoSprRend = logoRend;
    splash->sLogo = sLogo;
    splash->studioObj = studio;
    splash->sStudio = sStudio;
}

void s_SplashScreen::Start()
{
    // Set before any logo plays, because s_Logo::FinishEvent reaches Next through it.
    instance = this;
    s_Common::HideCursor();
    for (int slot = 0; slot < kLogoSlots; ++slot) {
        auto& logo = logos[static_cast<std::size_t>(slot)];
        if (!logo) logo = LoadLogo(slot);
    }
    // Slot 0 decides alone: if it is empty, the studio logo plays at once, even when slots 1 or 2
    // hold pictures.
    if (!logos[0]) {
        PlayStudioLogo();
        return;
    }
    stage = 0;
    if (platform::SpriteRenderer* rend = logoSprRend.get()) rend->SetSprite(logos[0]);
    if (GameObject* logo = logoObj.get()) logo->SetActive(true);
    if (s_Logo* logo = sLogo.get()) logo->Play();
}

void s_SplashScreen::Next()
{
    ++stage;
    // The range test comes first, so index 3 is never read. With slots 0 and 2 filled and 1 empty,
    // stage goes from 0 to 1 and the studio logo follows; slot 2 is not shown.
    if (stage >= kLogoSlots || !logos[static_cast<std::size_t>(stage)]) {
        PlayStudioLogo();
        return;
    }
    if (platform::SpriteRenderer* rend = logoSprRend.get()) rend->SetSprite(logos[static_cast<std::size_t>(stage)]);
    if (s_Logo* logo = sLogo.get()) logo->Play();
}

void s_SplashScreen::PlayStudioLogo()
{
    if (GameObject* logo = logoObj.get()) logo->SetActive(false);
    if (GameObject* studio = studioObj.get()) studio->SetActive(true);
    if (s_StudioLogo* studio = sStudio.get(); studio && studio->doStartAnim) studio->StartAnim();
}

void s_SplashScreen::OnDestroy()
{
    // Clears the reference only while it still points here, so that a splash which has since taken
    // its place keeps it.
    if (instance.get() == this) instance.Reset();
    // The menu's own pointer setting comes back with the next screen.
    s_Common::ChangeCursor(s_SaveData::cursor);
}
