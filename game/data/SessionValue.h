#pragma once

#include <cstdio>
#include <cstdlib>

namespace game {

/// One value of the running game session that a class-wide name reaches
/// (GameSave::current(), CounterFather::events(), gameServices() ...). The
/// session installs each of its shared values when it starts and clears them
/// when it ends, so a restart never sees the previous run's values and the
/// folder of each name does not depend on the session.
template <class T>
class SessionValue {
  public:
    /// The installed value. Reading it with none installed is a programming
    /// error and aborts with a message.
    static T& get() {
        if (!value_) {
            std::fputs("no game session is running\n", stderr);
            std::abort();
        }
        return *value_;
    }
    static bool installed() { return value_ != nullptr; }
    /// Installs `value`, or clears the value with nullptr.
    static void install(T* value) { value_ = value; }

  private:
    static inline T* value_ = nullptr;
};

}  // namespace game
