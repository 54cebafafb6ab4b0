#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

/// A reference to a component that knows when its target is gone: once the
/// component, or its object, is destroyed (from the moment destroy() marks
/// it, before it is freed), get() gives nullptr. For references between
/// objects of different lifetimes: a pooled enemy and the battle it serves,
/// a late answer and the screen that asked. Copies refer to the same
/// target. Main thread only.
template <class T>
class Handle {
  public:
    Handle() = default;
    /// A handle to `target` (an empty one for nullptr).
    Handle(T* target) : target_(target ? target->lifeToken() : nullptr) {}  // NOLINT: converts like a pointer

    /// The target, or nullptr when there is none or it is gone.
    T* get() const {
        Component* target = target_ ? *target_ : nullptr;
        if (!target || target->destroyed()) return nullptr;
        return static_cast<T*>(target);
    }
    explicit operator bool() const { return get() != nullptr; }
    /// The target, which must not be gone.
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

  private:
    std::shared_ptr<Component* const> target_;
};

}  // namespace engine
