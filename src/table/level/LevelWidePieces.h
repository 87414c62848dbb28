#pragma once

#include "platform/scene/Template.h"
#include "table/level/s_levelData.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
class Transform;
} // namespace platform

// What the spider, the roots and the mists share in building their pieces from a level record
// and in writing them back: webs, root pieces and clouds are each a picture out of a template
// list, placed by world position, Euler angles and scale.
class LevelWidePieces {
public:
    LevelWidePieces() = delete;

    // The piece of template `iTemplate` named iName under iParent at the record's place. An index
    // outside the list is bad level data: it is logged and nothing is made.
    static platform::GameObject* Make(const std::vector<platform::Template>& iTemplates, int iTemplate,
                                      const std::string& iName, const SavedVector& iPosition,
                                      const SavedVector& iRotation, const SavedVector& iScale,
                                      platform::Transform& iParent);
    // The level-wide object under the game controller, made from its template at the origin.
    static platform::GameObject* MakeObject(const platform::Template& iTemplate, const std::string& iName);
    // Out of the hierarchy at once, destroyed at the end of the frame.
    static void Remove(platform::GameObject& iObject);
    // The place of a piece as the level record keeps it.
    static void Save(const platform::Transform& iPiece, SavedVector& oPosition, SavedVector& oRotation,
                     SavedVector& oScale);
};
