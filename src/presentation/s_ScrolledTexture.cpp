/*
 * Adds up scaled frame time and derives the texture offset from the total.
 */
#include "presentation/s_ScrolledTexture.h"

#include "platform/diag/Assert.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

void s_ScrolledTexture::Start()
{
    material = GetComponent<platform::SpriteRenderer>();
    VM_ASSERT(material, "a scrolled texture needs a sprite renderer on its object");
}

void s_ScrolledTexture::LateUpdate()
{
    // Speed affects only time still to be added, so changing it midway does not make the picture
    // jump.
    timeCounter += platform::Time::deltaTime() * Speed;
    if (auto* renderer = material.get())
        renderer->SetTextureOffset({timeCounter * SpeedX + offSetX, timeCounter * SpeedY + offSetY});
}
