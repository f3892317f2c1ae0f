#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tessera::services {

// A list of handlers raised in subscription order, on the thread that raises it.
// A handler may unsubscribe itself (or another) while the list is being raised.
template <typename... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Subscribe(Handler handler) {
        handlers.push_back({++lastToken, std::move(handler)});
        return lastToken;
    }

    void Unsubscribe(Token token) {
        for (auto& entry : handlers) {
            if (entry.token == token) entry.handler = nullptr;
        }
        if (raising == 0) Compact();
    }

    void Raise(Args... args) {
        ++raising;
        // Handlers subscribed during this raise wait for the next one.
        const size_t count = handlers.size();
        for (size_t i = 0; i < count; ++i) {
            if (handlers[i].handler) {
                Handler copy = handlers[i].handler;  // survives an unsubscribe from inside
                copy(args...);
            }
        }
        if (--raising == 0) Compact();
    }

    bool Empty() const {
        for (const auto& entry : handlers) {
            if (entry.handler) return false;
        }
        return true;
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };

    void Compact() {
        std::erase_if(handlers, [](const Entry& entry) { return !entry.handler; });
    }

    std::vector<Entry> handlers;
    Token lastToken = 0;
    int raising = 0;
};

}  // namespace tessera::services
