#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform::Sdk::Ads {

// One callback of the ad SDK: handlers are added and removed by whoever
// listens, and the SDK invokes them on whatever thread it is on. Add, Remove
// and Invoke are thread-safe; Invoke calls a snapshot of the handlers taken
// under the lock, outside it, so a handler may add or remove handlers (the
// change applies to the next invocation). Arguments are passed by value, so
// a handler may keep them beyond the call.
template <class... Args>
class SdkCallback {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    SdkCallback() = default;
    SdkCallback(const SdkCallback&) = delete;
    SdkCallback& operator=(const SdkCallback&) = delete;

    // The token removes the handler again; 0 for an empty handler.
    Token Add(Handler handler) {
        if (!handler) return 0;
        std::lock_guard lock(mutex);
        const Token token = ++lastToken;
        handlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // Does nothing for a token that is not registered.
    void Remove(Token token) {
        std::lock_guard lock(mutex);
        std::erase_if(handlers, [token](const Entry& entry) { return entry.token == token; });
    }

    void Invoke(Args... args) const {
        std::vector<std::shared_ptr<Handler>> snapshot;
        {
            std::lock_guard lock(mutex);
            snapshot.reserve(handlers.size());
            for (const Entry& entry : handlers) snapshot.push_back(entry.handler);
        }
        for (const std::shared_ptr<Handler>& handler : snapshot) (*handler)(args...);
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex);
        return handlers.size();
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };

    mutable std::mutex mutex;
    std::vector<Entry> handlers;
    Token lastToken = 0;
};

}  // namespace Platform::Sdk::Ads
