#pragma once

#include "platform/math/Vector.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

class s_Button;
class s_EnterName;
class s_Panel;
class s_VerticalTrackBar;

// The list of profiles: `count` lines of names, a slider when there are more, and the buttons
// to choose, create and delete. A click on a name selects it, a second click chooses it. Only
// shown lines can be selected, and a line is the first shown name plus its place, so a
// scrolled list selects what it shows.
class s_ChoosePlayer : public platform::Component {
public:
    static inline platform::Ref<s_ChoosePlayer> instance;

    // Index in the profile list of the selected profile; -1 for none.
    int chosenProfile = -1;
    // Lines shown at once.
    int count = 11;
    platform::Ref<s_Panel> panel;
    platform::Ref<platform::TextLabel> titleCaption;
    platform::Ref<s_Button> sBtn_choose, sBtn_create, sBtn_delete;
    // The bar under the hovered line.
    platform::Ref<platform::GameObject> lightObj;
    platform::Ref<s_VerticalTrackBar> sVertTb;
    platform::Ref<platform::GameObject> scrollButton;
    // The shown lines from the top.
    std::vector<platform::Ref<platform::TextLabel>> namesText;
    // The names area in the panel's local units: left, bottom, right, top.
    platform::Vector2 areaMin, areaMax;
    std::vector<std::string> names;
    platform::Color defaultColor{0.85f, 0.78f, 0.6f, 1};
    platform::Color lightedColor{1.0f, 0.93f, 0.7f, 1};
    platform::Color chosenColor{1.0f, 0.8f, 0.3f, 1};
    float fontSize = 34;
    float chosenFontSize = 38;
    platform::Ref<s_EnterName> enterName;
    // The main menu shows the chosen or new profile's name.
    std::function<void(const std::string&)> onProfileChanged;

    void Open();
    // Stays open with a message while there is no profile to go back to.
    void Close();
    bool IsOpen() const;
    // The pointer at a point of the names area (panel-local); iClick when it was pressed.
    void UpdateCursorOverNames(platform::Vector2 iLocal, bool iClick);
    void UpdatePageLines(int ind);
    int GetMinLine() const { return minLine; }
    void GenerateProfilesList();
    void ChooseCurrent();
    // Deletes the selected profile's file (the DeleteProfile message's Yes).
    void DoDeleteCurrent();
    void CreateNew();
    // Asks first (DeleteProfile).
    void DeleteCurrent();
    // The line under a panel-local point, -1 when the point is on no shown line.
    int LineAt(platform::Vector2 iLocal) const;
    // A click on a shown line (or Enter on its focus): selects it, or chooses it when it is
    // already selected. A line that shows no name does nothing.
    void ClickLine(int iLine);

protected:
    void Awake() override;
    void Update() override;

private:
    void ResetAllHilightedLines();
    void UpdateButtons();
    void InitSlider();
    float LineHeight() const;

    int minLine = 0;
    int hovered = -1;
};
