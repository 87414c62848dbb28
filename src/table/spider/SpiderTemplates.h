#pragma once

#include "platform/scene/Template.h"
#include "table/cards/s_Templates.h"

// The spider with its thread, and its web pictures, from the art's levelwide folder.
TSpiderTemplate MakeSpiderTemplates();
// The web torn off a card when the spider dies.
platform::Template MakeUnwrapWebTemplate();
