#pragma once
// Class-level events: one subscriber list, handlers run synchronously in the order
// they subscribed. A handler may subscribe or unsubscribe anyone (itself included)
// while the event runs: removed handlers that have not run yet are skipped, handlers
// added during a run first run at the next Invoke.
//
//   static inline engine::Event<int, int, int> OnGameCompleted;  // in the class
//   OnGameCompleted.Subscribe(this, &GameUI::ShowFinishDialog);   // in OnEnable
//   OnGameCompleted.Unsubscribe(this);                            // in OnDisable
//   OnGameCompleted.Invoke(score, stars, hiScore);
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;  // 0 is never a valid token

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler, const void* owner = nullptr) {
        entries.push_back(std::make_unique<Entry>(Entry{++lastToken, owner, std::move(handler), true}));
        return lastToken;
    }
    template <class C>
    EventToken Subscribe(C* owner, void (C::*method)(Args...)) {
        return Subscribe([owner, method](Args... a) { (owner->*method)(a...); }, owner);
    }

    void Unsubscribe(EventToken token) {
        for (auto& e : entries)
            if (e->token == token) e->alive = false;
        Compact();
    }
    // Every handler subscribed with this owner.
    void Unsubscribe(const void* owner) {
        if (!owner) return;
        for (auto& e : entries)
            if (e->owner == owner) e->alive = false;
        Compact();
    }
    void Clear() {
        for (auto& e : entries) e->alive = false;
        Compact();
    }

    void Invoke(Args... args) {
        ++depth;
        const size_t count = entries.size();  // handlers added now wait for the next run
        for (size_t i = 0; i < count; ++i) {
            // Entries live on the heap and are only erased after the outermost run,
            // so a handler stays valid while it runs even if it unsubscribes itself
            // or another subscription grows the list.
            Entry& e = *entries[i];
            if (e.alive) e.handler(args...);
        }
        --depth;
        Compact();
    }

    int Count() const {
        int n = 0;
        for (auto& e : entries) n += e->alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        EventToken token;
        const void* owner;
        Handler handler;
        bool alive;
    };
    void Compact() {
        if (depth > 0) return;  // entries stay in place while a run walks them
        std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
    }

    std::vector<std::unique_ptr<Entry>> entries;
    EventToken lastToken = 0;
    int depth = 0;
};

}  // namespace engine
