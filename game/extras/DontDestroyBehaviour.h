#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

/// A single-instance component. The first one created registers itself as
/// the instance; a later one destroys its own object while the first lives.
/// The instance is cleared when its component is destroyed, so a restarted
/// game (or, for one that goes with its scene, the next scene) registers
/// afresh. With `survivesScenes` the object is kept across scene changes.
template <class T, bool survivesScenes>
class SingleInstanceBehaviour : public engine::Component {
  public:
    static T* Instance() { return _instance; }

  protected:
    /// The single-instance rule. Derived classes that override it call it first.
    void onCreate() override {
        if (_instance && _instance != this && !_instance->gameObject().destroyed()) {
            gameObject().destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        if constexpr (survivesScenes) gameObject().dontDestroyOnLoad();
    }
    void onDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

    static inline T* _instance = nullptr;
};

/// A single-instance component that survives scene changes.
template <class T>
using DontDestroyBehaviour = SingleInstanceBehaviour<T, true>;

/// A single-instance component of one scene: it goes with its scene, after
/// which a new one may register.
template <class T>
using SingletonBehaviour = SingleInstanceBehaviour<T, false>;

}  // namespace game
