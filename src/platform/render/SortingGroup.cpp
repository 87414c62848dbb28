/*
 * Makes sure the draw order is installed once a group exists.
 */
#include "platform/render/SortingGroup.h"

#include "platform/render/SceneRenderer.h"

namespace platform {

SortingGroup::SortingGroup()
{
    SceneRenderer::InstallDrawOrder();
}

} // namespace platform
