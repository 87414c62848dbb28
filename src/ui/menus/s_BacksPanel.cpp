/*
 * Shows the panel through either of two entries that both end in Open, and records in fromOptions
 * which one it was, so that Close knows whether to reopen the options. A pick goes from ChooseBack
 * into the profile, then to the ticks, then to the cards through TableHooks.
 */
#include "ui/menus/s_BacksPanel.h"

#include "core/s_Const.h"
#include "platform/scene/GameObject.h"
#include "profile/s_Player.h"
#include "ui/menus/MenuLook.h"
#include "ui/menus/TableHooks.h"
#include "ui/menus/s_Options.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/s_Button.h"

bool s_BacksPanel::IsOpen() const
{
    const s_Panel* shown = panel.get();
    return shown && shown->IsOpen();
}

void s_BacksPanel::OpenFromOptions()
{
    fromOptions = true;
    // The options give way while the backs are open and come back when they close.
    if (auto* from = options.get())
        if (auto* fromPanel = from->panel.get()) fromPanel->Close();
    Open();
}

void s_BacksPanel::OpenFromMap()
{
    fromOptions = false;
    Open();
}

void s_BacksPanel::Open()
{
    MenuLook::Apply(titleCaption.get(), s_TextData::backsPanel_title);
    MenuLook::Apply(buttonApply.get(), s_TextData::backsPanel_buttonApply);
    // Read from the profile at each opening, so a back set elsewhere since the last one is ticked.
    UpdateBacksButtons(s_Player::saveData.backKind);
    MenuLook::PlayOpenSound();
    if (auto* shown = panel.get()) shown->Open();
}

void s_BacksPanel::Close()
{
    if (auto* shown = panel.get()) shown->Close();
    if (!fromOptions) return;
    if (auto* from = options.get())
        if (auto* fromPanel = from->panel.get()) fromPanel->Open();
}

void s_BacksPanel::ChooseBack(int value)
{
    if (value < 0 || value >= s_Const::backsCount) return;
    s_Player::saveData.backKind = value;
    UpdateBacksButtons(value);
    // Comes after the profile is written, so that a redraw reading backKind finds the new value.
    TableHooks::RedrawBacks();
}

void s_BacksPanel::UpdateBacksButtons(int value)
{
    for (std::size_t i = 0; i < checkedBacks.size(); ++i)
        if (auto* tick = checkedBacks[i].get()) tick->SetActive(static_cast<int>(i) == value);
}
