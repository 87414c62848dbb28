#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <cstdint>

// One holder's block of the player's input. Whoever blocks (a message, a fade, the deal, a
// button's click animation) holds its own claim and releases only that one, so one holder's
// release never reopens input another still blocks. Input is open while no claim is held. A
// claim is released when it is destroyed, so a holder that goes away mid-block cannot leave
// the game deaf.
class InputClaim {
public:
    InputClaim() = default;
    ~InputClaim() { Release(); }
    InputClaim(InputClaim&& other) noexcept;
    InputClaim& operator=(InputClaim&& other) noexcept;
    InputClaim(const InputClaim&) = delete;
    InputClaim& operator=(const InputClaim&) = delete;

    // Taking a claim already held changes nothing. A claim with a scope (a modal panel's)
    // blocks everything but the objects below that scope.
    void Take(platform::GameObject* iScope = nullptr);
    void Release();
    bool Held() const;

    static bool AnyHeld();
    // Some claim blocks this object: one without a scope, or a scoped one that holds neither
    // the object nor the newer scope the object is below (a panel over a panel).
    static bool BlockedFor(const platform::GameObject& iObject);
    // A change of screen opens input whoever held it.
    static void ReleaseAll();

private:
    std::uint64_t id = 0;
};
