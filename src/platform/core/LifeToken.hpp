#pragma once

#include <memory>
#include <utility>

namespace platform {

// A liveness token: an object holds one as a member, and callbacks that may outlive the object
// capture a watch of it instead of the object itself. Once the owner is destroyed (or the token
// is reset), every watch reports it, and guarded callbacks become no-ops.
class LifeToken final {
public:
    // What a callback keeps: it never keeps the owner alive.
    class Watch {
    public:
        Watch() = default;
        // True while the owner of the token exists and the token has not been reset.
        bool alive() const { return !_flag.expired(); }

    private:
        friend class LifeToken;
        explicit Watch(std::weak_ptr<const char> flag) : _flag(std::move(flag)) {}
        std::weak_ptr<const char> _flag;
    };

    LifeToken() : _flag(std::make_shared<const char>('\0')) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    ~LifeToken() = default;

    Watch watch() const { return Watch(_flag); }

    // Ends every watch handed out so far; later watches are alive again.
    void reset() { _flag = std::make_shared<const char>('\0'); }

    // Wraps fn so that it runs only while this token's owner is alive (and not reset); its result,
    // if any, is dropped.
    template <class F> auto guard(F fn) const
    {
        return [w = watch(), fn = std::move(fn)](auto&&... args) {
            if (w.alive()) {
                fn(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const char> _flag;
};

} // namespace platform
