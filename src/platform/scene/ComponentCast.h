#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace platform {

// dynamic_cast<T*>(component), remembered per dynamic type. Looking components up by type walks
// every component of a subtree, and libstdc++'s dynamic_cast compares type names with strcmp at
// every step of a miss; the answer and the pointer offset never change for one dynamic type, so
// the cast itself runs once per type. Thread-safe: each thread keeps its own answers.
template <class T>
T* ComponentCast(Component* component)
{
    struct Answer {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool match = false;
    };
    constexpr std::size_t kSlots = 256;
    constexpr std::size_t kProbes = 8;
    // Made on a thread's first lookup of T: a table held in place would be part of every
    // thread's start, the many drawing threads' too, for each T.
    static thread_local std::unique_ptr<std::array<Answer, kSlots>> table;
    if (!table) table = std::make_unique<std::array<Answer, kSlots>>();
    std::array<Answer, kSlots>& answers = *table;

    const std::type_info* type = &typeid(*component);
    const std::size_t home = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(type) >> 4U);
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
        Answer& answer = answers[(home + probe) % kSlots];
        if (answer.type == type) {
            if (!answer.match) return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(component) + answer.offset);
        }
        if (answer.type == nullptr) {
            T* cast = dynamic_cast<T*>(component);
            answer.type = type;
            answer.match = cast != nullptr;
            if (cast) answer.offset = reinterpret_cast<std::byte*>(cast) - reinterpret_cast<std::byte*>(component);
            return cast;
        }
    }
    // More types collide here than the table keeps: ask the language.
    return dynamic_cast<T*>(component);
}

} // namespace platform
