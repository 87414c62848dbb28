/*
 * Builds, removes and reads back the placed pieces of a level. Make and MakeObject return null
 * when there is no template or no instance, so callers have to test the result. Make and Save use
 * the same three values, which lets a saved piece be built again in the same place.
 */
#include "table/level/LevelWidePieces.h"

#include "platform/io/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "table/Table.h"
#include "table/game/s_Game.h"

platform::GameObject* LevelWidePieces::Make(const std::vector<platform::Template>& iTemplates, int iTemplate,
                                            const std::string& iName, const SavedVector& iPosition,
                                            const SavedVector& iRotation, const SavedVector& iScale,
                                            platform::Transform& iParent)
{
    // The range tests must come before the indexing, and the negative test before the cast to an
    // unsigned type. With 3 templates, -1 and 3 are both refused, and so is an empty entry at 0 to
    // 2.
    if (iTemplate < 0 || static_cast<std::size_t>(iTemplate) >= iTemplates.size() ||
        !iTemplates[static_cast<std::size_t>(iTemplate)]) {
        platform::Log::Error("level data names picture " + std::to_string(iTemplate) + " for " + iName + ", of " +
                             std::to_string(iTemplates.size()));
        return nullptr;
    }
    platform::GameObject* piece = platform::Instantiate(iTemplates[static_cast<std::size_t>(iTemplate)],
                                                        iPosition.vector(), platform::Quaternion::identity());
    if (!piece) return nullptr;
    piece->SetName(iName);
    // Angles and scale are set before the parent is attached, so the parent's own placement does
    // not get mixed into the record's values.
    piece->transform().SetEulerAngles(iRotation.vector());
    piece->transform().SetLocalScale(iScale.vector());
    piece->transform().SetParent(&iParent, true);
    return piece;
}

platform::GameObject* LevelWidePieces::MakeObject(const platform::Template& iTemplate, const std::string& iName)
{
    if (!iTemplate) return nullptr;
    platform::GameObject* object = platform::Instantiate(iTemplate, {0, 0, 0}, platform::Quaternion::identity());
    if (!object) return nullptr;
    object->SetName(iName);
    // Without a game controller the object is still returned, with no parent set here.
    if (s_Game* game = Table::Game()) object->transform().SetParent(&game->transform(), true);
    return object;
}

void LevelWidePieces::Remove(platform::GameObject& iObject)
{
    iObject.SetActive(false);
    iObject.transform().SetParent(nullptr, false);
    platform::Destroy(&iObject);
}

void LevelWidePieces::Save(const platform::Transform& iPiece, SavedVector& oPosition, SavedVector& oRotation,
                           SavedVector& oScale)
{
    oPosition.Assign(iPiece.position());
    oRotation.Assign(iPiece.eulerAngles());
    oScale.Assign(iPiece.localScale());
}
