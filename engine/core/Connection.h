#pragma once

#include <memory>

namespace engine {

namespace detail {
/// What a Connection sees of the signal it came from: the signal's listener
/// list, shared so that it can outlive the signal itself.
class ListenerList {
  public:
    virtual ~ListenerList() = default;
    virtual void disconnect(int id) = 0;
};
}  // namespace detail

/// A listener's hold on a Signal: while the connection lives, the listener
/// is called on every raise; destroying, disconnecting or assigning over
/// the connection removes it (at once, also from a raise under way).
/// Keep it beside whatever the listener touches, so both go together: a
/// component keeps it through Component::listen, a widget's own listener
/// with the widget. Harmless when the signal has gone first. Move-only.
/// Main thread only.
class [[nodiscard]] Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<detail::ListenerList> list, int id) : list_(std::move(list)), id_(id) {}
    Connection(Connection&& other) noexcept : list_(std::move(other.list_)), id_(other.id_) { other.id_ = 0; }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            list_ = std::move(other.list_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    /// The listener is called no more. Nothing happens when it was already
    /// disconnected or the signal is gone.
    void disconnect() {
        if (auto list = list_.lock()) list->disconnect(id_);
        list_.reset();
        id_ = 0;
    }
    /// The listener is still called: connected, and the signal still exists.
    bool connected() const { return id_ != 0 && !list_.expired(); }

  private:
    std::weak_ptr<detail::ListenerList> list_;
    int id_ = 0;
};

}  // namespace engine
