#pragma once

#include <exception>
#include <memory>

namespace lumora {

/// Held by an object whose coroutines may still be suspended when it is
/// destroyed: a session dropped in the middle of a sync, for example. A
/// coroutine takes a watch before its first await and, after each await,
/// stops without touching its owner when the watch reports it gone. The
/// owner need not wait for its coroutines, and nothing they awaited has to
/// be cancelled: whatever resumes them later finds the watch expired.
class LifetimeGuard {
public:
    class Watch {
    public:
        bool gone() const { return _token.expired(); }

    private:
        friend class LifetimeGuard;
        explicit Watch(std::weak_ptr<const int> token) : _token(std::move(token)) {}
        std::weak_ptr<const int> _token;
    };

    LifetimeGuard() = default;
    // A copy would share the token and outlive the original's end.
    LifetimeGuard(const LifetimeGuard &) = delete;
    LifetimeGuard &operator=(const LifetimeGuard &) = delete;

    Watch watch() const { return Watch(_token); }

private:
    std::shared_ptr<const int> _token = std::make_shared<const int>(0);
};

/// Thrown by a coroutine that owes its caller a value but whose owner was
/// destroyed while it waited; the caller's own watch then stops it too.
class OwnerGone final : public std::exception {
public:
    const char *what() const noexcept override { return "owner destroyed while a coroutine waited"; }
};

} // namespace lumora
