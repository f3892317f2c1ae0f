#pragma once
// Base of everything that lives in a scene (game objects and components), and the
// weak handle that game code keeps to things that may die before it does.
#include <cstdint>
#include <utility>

namespace engine {

class Object;

namespace detail {
// Shared by an object and its handles; outlives the object while handles exist.
// Single-threaded by design (everything runs on the main thread).
struct LifeBlock {
    Object* target = nullptr;
    uint32_t refs = 0;
};
void Retain(LifeBlock* block);
void Release(LifeBlock* block);
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment Destroy() was asked for; the object itself goes away at
    // the end of the frame.
    bool IsDestroyed() const { return pendingDestroy; }
    // Creation serial: unique, increasing; the tie-break of drawing order.
    uint64_t Serial() const { return serial; }

    detail::LifeBlock* Life();  // the block handles share; made on first use

private:
    friend struct EngineAccess;
    detail::LifeBlock* life = nullptr;
    uint64_t serial;
    bool pendingDestroy = false;
};

// Weak reference: reads null once the target has been destroyed (at the end of the
// frame in which Destroy was called). Use it for every reference that may outlive
// its target (dialogs, pooled objects, the dispatcher and singleton instances).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* p) { Reset(p); }  // NOLINT: implicit on purpose, handles read like pointers
    Handle(const Handle& o) : ptr(o.ptr), block(o.block) { if (block) detail::Retain(block); }
    Handle(Handle&& o) noexcept : ptr(o.ptr), block(o.block) { o.ptr = nullptr; o.block = nullptr; }
    Handle& operator=(const Handle& o) {
        if (this != &o) { Handle copy(o); Swap(copy); }
        return *this;
    }
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) { Handle moved(std::move(o)); Swap(moved); }
        return *this;
    }
    Handle& operator=(T* p) { Reset(p); return *this; }
    ~Handle() { if (block) detail::Release(block); }

    T* Get() const { return block && block->target ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }

    void Reset(T* p = nullptr) {
        detail::LifeBlock* nb = p ? static_cast<Object*>(p)->Life() : nullptr;
        if (nb) detail::Retain(nb);
        if (block) detail::Release(block);
        ptr = p;
        block = nb;
    }

private:
    void Swap(Handle& o) { std::swap(ptr, o.ptr); std::swap(block, o.block); }
    T* ptr = nullptr;
    detail::LifeBlock* block = nullptr;
};

}  // namespace engine
