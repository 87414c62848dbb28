#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/window/Window.h"
#include "startup/InputBlockFlag.h"

#include <string>
#include <vector>

class s_Fade;

// The common object: game-wide flags and settings, and the easing curves the screens share.
// The flags are static so that every screen reads them without holding the object. The
// object itself (with the fader) is made once and kept across every change of screen.
class s_Common : public platform::Component {
public:
    s_Common();

    // Shared easing curves, by index; 0 eases panels open and shut, 1 rises and falls back, 7
    // runs from 1 down to 0 and settles (the results panel dropping into place).
    std::vector<platform::AnimationCurve> curves;
    // The full-screen fader every change of screen goes through.
    platform::Ref<s_Fade> sFade;

    // The registered common object; made with its fader (and kept across screens) when
    // there is none yet.
    static s_Common& Ensure();

    inline static const std::string version = "1.6";
    static constexpr float versionCode = 1.6f;
    // Highest level and location index that can be played (280 levels, 7 locations).
    static constexpr int maxLevel_ce = 279;
    static constexpr int maxLocation_ce = 6;

    static s_Common* instance;
    // While any input claim is held, every screen ignores player input (InputClaim).
    static InputBlockFlag inputIsBlocked;
    static bool isTutorialNow;
    static bool isNewAwardNow;
    // Widgets show their plain second label.
    static bool lowQuality;
    static bool showDialogs;
    static bool showTutorials;
    // The deal always keeps the level file's fixed values, tutorials or not.
    static bool fixedCardsAlways;
    // Start-up shows the splash sequence before the main menu.
    static bool showSplashScreen;
    // A second running copy of the game quits at start.
    static bool forceOneInstance;
    // The drawing's shader level, measured at start; 20 and below (or OpenGL ES 2) is low quality.
    static int shaderModel;
    static constexpr int kLowShaderModel = 20;
    // Every sound is expected as a loose file of the data folder; the first scene tells each
    // one that is not there.
    static bool loadSoundDataFromExternalFiles;
    // The player has answered the rate prompt; kept in the stored settings.
    static bool rated;
    // The display's size when the game started, which the windowed size is taken from.
    static platform::Resolution desktopResolution;
    // A level starts with some face-down cards turned up (the shop's revealed cards).
    static constexpr bool openCardsBonusActive = true;

    // Curve 0 of the common object, or the same default curve while there is none.
    static const platform::AnimationCurve& PanelEasing();

    // Remembers the display's size; runs once at start-up, before the screen mode changes.
    static void SaveDesktopResolution();
    // Full screen at the display's size and no screen sleep, or a 16:9 window 0.8 of the
    // display wide that lets the system sleep the screen.
    static void ChangeFullScreen(bool iFullScreen);
    // Drawing wider than this is capped and scaled up, so a very wide screen costs no more.
    static constexpr int kMaxDrawingWidth = 1920;
    // The drawing size for a screen: at most kMaxDrawingWidth wide, the height in proportion.
    static platform::Resolution CappedResolution(platform::Resolution iScreen);
    // Caps the drawing of the display's screen (iCap) or lets it draw at its own size.
    static void ApplyDrawingCap(bool iCap);
    // The system pointer shows exactly when the game's own pointer does not.
    static void ChangeCursor(bool iCursor);
    // Neither the system pointer nor the game's own shows (the splash).
    static void HideCursor();
    // The game's own pointer (s_GamePointer), made with the common object; ChangeCursor shows it.
    static inline platform::Ref<platform::GameObject> gameCursor;

    // The start hook of the common flags: the shader level and low quality, and the log's
    // "Shader model = " line.
    static void MeasureShaderModel();
    // Low quality for this drawing interface and shader level.
    static bool IsLowQuality(int iShaderModel, const std::string& iGraphicsInterface);

    // Releases every input claim and ends the tutorial flag (a change of screen).
    static void ClearFlags();

    // The stored volumes ("music", "sfx", "ambience", 0..1, full when never set) as mixer
    // decibels. A stored value outside 0..1 is clamped first, so no level is ever NaN.
    static float GetMusicVolume();
    static float GetSfxVolume();
    static float GetAmbienceVolume();
    // 80 x v^(1/3) - 80: 0 is -80 dB (silence), 1 is 0 dB; v is clamped into 0..1.
    static float VolumeToDecibels(float iVolume);

protected:
    void Awake() override;
    void OnDestroy() override;
};
