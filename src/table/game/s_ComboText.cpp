/*
 * Runs the combo banner from show to hide. Show starts the clip, the event at the clip's end calls
 * Stop, and Update then counts two seconds down before it switches the object off. While isPlaying
 * is set the countdown waits.
 */
#include "table/game/s_ComboText.h"

#include "audio/s_Audio.h"
#include "campaign/awards/s_Awards.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "profile/s_Player.h"

s_ComboText::s_ComboText()
{
    // The clip's end event carries this same name; if they differed, isPlaying would stay set and
    // the banner would not be hidden.
    DefineOperation("Stop", [this] { Stop(); });
}

void s_ComboText::Show()
{
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_comboStart);
    gameObject().SetActive(true);
    auto* player = anim.get();
    if (player && player->IsPlaying()) player->Stop();
    isPlaying = true;
    if (player) player->Play("comboText_show_0");
    if (auto* particles = fx.get()) particles->Play();
    if (auto* data = s_Player::CurrentData()) {
        // Counted before the check, so that the check already sees this combo.
        ++data->combo5count;
        s_Awards::CheckForNewAwards();
    }
}

void s_ComboText::Stop()
{
    if (auto* particles = fx.get()) particles->Stop();
    isPlaying = false;
    killCounter = 2;
}

void s_ComboText::Update()
{
    if (isPlaying) return;
    killCounter -= platform::Time::deltaTime();
    if (killCounter <= 0) {
        killCounter = 2;
        gameObject().SetActive(false);
    }
}
