#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

/// A single-instance component that survives scene changes. The first one
/// created registers itself as the instance; a later one destroys its own
/// object. The instance is cleared when its component is destroyed (at the
/// end of a run), so a restarted game registers afresh.
template <class T>
class DontDestroyBehaviour : public engine::Component {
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
        gameObject().dontDestroyOnLoad();
    }
    void onDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

    static inline T* _instance = nullptr;
};

/// A single-instance component of one scene: like DontDestroyBehaviour, but
/// it goes with its scene, after which a new one may register.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T* Instance() { return _instance; }

protected:
    void onCreate() override {
        if (_instance && _instance != this && !_instance->gameObject().destroyed()) {
            gameObject().destroy();
            return;
        }
        _instance = static_cast<T*>(this);
    }
    void onDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

    static inline T* _instance = nullptr;
};

}  // namespace game
