#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

// Intrusive reference count. A new object starts with a count of one, owned by whoever
// called `new`; RefPtr::adopt takes that first reference over.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++_referenceCount; }
    void release() {
        if (--_referenceCount == 0) {
            delete this;
        }
    }
    unsigned getReferenceCount() const { return _referenceCount; }

  protected:
    Ref() = default;
    virtual ~Ref() = default;

  private:
    unsigned _referenceCount = 1;
};

// Smart pointer over Ref. Converts to a raw pointer so it can be handed straight to
// engine calls that retain what they keep (addChild, runAction, ...).
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : _ptr(p) {
        if (_ptr) {
            _ptr->retain();
        }
    }
    RefPtr(const RefPtr& o) : RefPtr(o._ptr) {}
    RefPtr(RefPtr&& o) noexcept : _ptr(std::exchange(o._ptr, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
    template <class U>
    RefPtr(RefPtr<U>&& o) noexcept : _ptr(o.detach()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(_ptr, o._ptr);
        return *this;
    }

    // Takes over the caller's reference without retaining.
    static RefPtr adopt(T* p) {
        RefPtr r;
        r._ptr = p;
        return r;
    }
    // Gives the reference up to the caller without releasing.
    T* detach() { return std::exchange(_ptr, nullptr); }
    void reset() {
        if (T* p = std::exchange(_ptr, nullptr)) {
            p->release();
        }
    }

    T* get() const { return _ptr; }
    T* operator->() const { return _ptr; }
    T& operator*() const { return *_ptr; }
    operator T*() const { return _ptr; }

  private:
    T* _ptr = nullptr;
};

// Builds a T and hands back the only reference to it.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

// Builds a T and runs its initialiser with the given arguments; null when it fails.
// This is the shape of every `create(...)` factory.
template <class T, class... Args>
RefPtr<T> createWith(bool (T::*init)(Args...), std::decay_t<Args>... args) {
    auto obj = makeRef<T>();
    if (!((*obj).*init)(std::move(args)...)) {
        return nullptr;
    }
    return obj;
}

}  // namespace engine
