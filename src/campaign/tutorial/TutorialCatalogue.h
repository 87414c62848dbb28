#pragma once

#include "campaign/tutorial/TTutorialName.h"
#include "campaign/tutorial/TTutorialStep.h"
#include "ui/text/TextRecords.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The seventeen tutorials: their steps, their bubbles' texts and the levels they belong to.
namespace TutorialCatalogue {

inline constexpr int kCount = 17;

std::span<const TTutorialStep> Steps(TTutorialName iName);
// The bubbles' texts, one a step (the text tables' tut_* list).
const std::vector<txt_Tutorial>& Texts(TTutorialName iName);
// The name as the enumeration spells it ("Level_0").
std::string_view Name(TTutorialName iName);
// The tutorial of a level, none for a level that has none (level 0's building tutorial aside).
std::optional<TTutorialName> OfLevel(int iLevel);

} // namespace TutorialCatalogue
