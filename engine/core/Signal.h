#pragma once

#include <functional>
#include <vector>

namespace engine {

/// A list of listeners called in the order they were added. Listeners added
/// or removed while the signal is being raised take effect from the next
/// raise. Main thread only.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    /// Returns an id for remove().
    int add(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) entry.listener(args...);
    }

  private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
