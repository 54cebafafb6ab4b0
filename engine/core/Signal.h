#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {

/// A list of listeners called in the order they were added. add() returns
/// the listener's Connection: the listener is called while that connection
/// lives. Listeners added while the signal is being raised are first called
/// on the next raise; a listener disconnected during a raise is not called
/// again, not even later in the same raise (its owner may be gone). A raise
/// allocates nothing. A copy of a signal starts with no listeners: they
/// belong to the connections of the original. Main thread only.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    Connection add(Listener listener) {
        if (!list_) list_ = std::make_shared<List>();
        return Connection(list_, list_->add(std::move(listener)));
    }
    bool empty() const { return !list_ || list_->empty(); }

    void operator()(Args... args) const {
        if (!list_) return;
        // Held for the raise: a listener may destroy the signal's owner.
        const std::shared_ptr<List> list = list_;
        list->raise(args...);
    }

  private:
    struct Entry {
        int id;
        Listener listener;
    };

    class List final : public detail::ListenerList {
      public:
        int add(Listener listener) {
            // During a raise the new listener waits beside the list, so the
            // entries being called are never moved.
            (raising_ ? added_ : entries_).push_back({++lastId_, std::move(listener)});
            return lastId_;
        }
        void disconnect(int id) override {
            const auto matches = [id](const Entry& e) { return e.id == id; };
            if (raising_ == 0) {
                std::erase_if(entries_, matches);
                std::erase_if(added_, matches);
                return;
            }
            // A listener may be disconnecting itself: it is dropped after the raise.
            for (auto* entries : {&entries_, &added_}) {
                auto it = std::find_if(entries->begin(), entries->end(), matches);
                if (it != entries->end()) it->id = 0;
            }
            anyDropped_ = true;
        }
        bool empty() const {
            const auto live = [](const Entry& e) { return e.id != 0; };
            return std::none_of(entries_.begin(), entries_.end(), live) &&
                   std::none_of(added_.begin(), added_.end(), live);
        }
        void raise(Args... args) {
            struct Raising {
                List& list;
                explicit Raising(List& l) : list(l) { ++list.raising_; }
                ~Raising() {
                    if (--list.raising_ == 0) list.settle();
                }
            } raising(*this);
            const size_t count = entries_.size();
            for (size_t i = 0; i < count; ++i)
                if (entries_[i].id != 0) entries_[i].listener(args...);
        }

      private:
        /// After the outermost raise: drops the disconnected listeners and
        /// lines up the ones added meanwhile.
        void settle() {
            if (anyDropped_) {
                const auto dropped = [](const Entry& e) { return e.id == 0; };
                std::erase_if(entries_, dropped);
                std::erase_if(added_, dropped);
                anyDropped_ = false;
            }
            for (Entry& entry : added_) entries_.push_back(std::move(entry));
            added_.clear();
        }

        std::vector<Entry> entries_;
        std::vector<Entry> added_;
        int lastId_ = 0;
        int raising_ = 0;
        bool anyDropped_ = false;
    };

    std::shared_ptr<List> list_;
};

}  // namespace engine
