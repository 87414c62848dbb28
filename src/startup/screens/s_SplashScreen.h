#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "startup/screens/s_Logo.h"
#include "startup/screens/s_StudioLogo.h"

#include <array>
#include <filesystem>
#include <string_view>

// The splash sequence: the publisher logos found in the data folder's "Logos" (logo_0.png to
// logo_2.png, in slot order up to the first empty slot), then always the studio logo.
class s_SplashScreen : public platform::Component {
public:
    static constexpr std::string_view kScene = "SplashScreen";
    static constexpr int kLogoSlots = 3;

    static inline platform::Ref<s_SplashScreen> instance;

    platform::Ref<platform::GameObject> logoObj;
    platform::Ref<platform::GameObject> studioObj;
    platform::Ref<platform::SpriteRenderer> logoSprRend;
    platform::Ref<s_Logo> sLogo;
    platform::Ref<s_StudioLogo> sStudio;
    // Filled from the logo files when the splash starts; a slot set beforehand stays.
    std::array<platform::SpritePtr, kLogoSlots> logos;
    // The publisher logo showing; -1 before the first.
    int stage = -1;

    // <game data folder>/Logos/logo_<i>.png.
    static std::filesystem::path LogoPath(int iSlot);
    // The logo of that slot; null when the file is missing or is no picture (logged).
    static platform::SpritePtr LoadLogo(int iSlot);
    // A press that hurries a logo on: the primary button, or Enter, Space or Escape.
    static bool SkipPressed();

    static void Build();

    // The next publisher logo, or the studio logo after the last.
    void Next();
    void PlayStudioLogo();

protected:
    void Start() override;
    void OnDestroy() override;
};
