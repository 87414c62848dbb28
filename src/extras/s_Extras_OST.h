#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <vector>

class s_Button;
class s_Extras_track;
class s_Panel;

// The soundtrack player: the seven pieces with their titles, each to play, stop and copy out.
// The scene's music makes way while it is open and comes back where it was when it closes.
class s_Extras_OST : public platform::Component {
public:
    static constexpr int kTracks = 7;

    std::vector<platform::Ref<s_Extras_track>> tracks;
    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> titleCaption;
    std::array<platform::Ref<platform::TextLabel>, kTracks> tracksCaptions;
    platform::Ref<s_Button> buttonGotoFolder;

    void Open();
    // Back to the chooser; the tracks fade out over the closing and the scene's music resumes.
    void Close();
    void StopAll();
    void SetVolumeForTracks(float iValue);
    void OpenExtrasFolder();
    // The playing track's title is lit.
    void ShowPlaying();
    bool IsOpen() const;
    // The panel has closed: every piece stops, at full volume for the next opening. (The
    // closing's fade dies with the hidden panel, so it cannot do this itself.)
    void Closed();

protected:
    void Awake() override;

private:
    platform::Routine IFadeOut();
};
