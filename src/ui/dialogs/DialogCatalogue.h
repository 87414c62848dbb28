#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "ui/dialogs/TCharacter.h"
#include "ui/dialogs/TDialogFinish.h"
#include "ui/dialogs/TMood.h"

#include <array>
#include <string>
#include <vector>

// The story dialogues, one template each, indexed as the text list's dialogues: before the
// first level of location k comes template FirstLevelTemplate(k); the numbers between belong
// to that location's building stages, and the last one closes the story.
namespace DialogCatalogue {

inline constexpr int kLocations = 7;
inline constexpr std::array<int, kLocations> kFirstLevelTemplates{0, 6, 11, 17, 24, 33, 36};
inline constexpr int kOrder = 4300;

struct Speech {
    TCharacter who;
    TMood mood;
};

struct Dialog {
    TDialogFinish finish;
    std::vector<Speech> panels;
    bool rateMyAppMessage = false;
};

int Count();
bool Has(int iTemplate);
const Dialog& Entry(int iTemplate);
int FirstLevelTemplate(int iLocation);
// The scene template that builds dialogue iTemplate; iTemplate must be in the catalogue.
platform::Template Template(int iTemplate);

// "characters/mira_happy".
std::string PortraitName(TCharacter iWho, TMood iMood);
// The six speech panel shapes, "ui/dialog_panel_0" to "_5".
const std::array<platform::SpritePtr, 6>& PanelSprites();

} // namespace DialogCatalogue
