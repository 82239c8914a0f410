#pragma once
// COM on the program's thread: the apartment it joins for the Windows
// Imaging Component, interface pointers released when they go, and the
// reference count of the objects the program hands out itself.

#include <objbase.h>

#include <new>
#include <utility>

namespace win32 {

// This thread in a single-threaded apartment for the lifetime of this object.
class ComApartment {
public:
    ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (joined_)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    explicit operator bool() const { return joined_; }

private:
    bool joined_;
};

// One reference to a COM interface, released when it goes out of scope.
// A copy holds a reference of its own; a move hands the reference over.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    // Takes over a reference the caller holds.
    explicit ComPtr(Interface* pointer) noexcept : pointer_(pointer) {}
    ComPtr(const ComPtr& other) noexcept : pointer_(other.pointer_)
    {
        if (pointer_)
            pointer_->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    // Copied or moved into `other` first: assigning a pointer to itself keeps it.
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~ComPtr() { reset(); }

    // Lets go of the reference held, if any.
    void reset() noexcept
    {
        if (Interface* held = std::exchange(pointer_, nullptr))
            held->Release();
    }
    // Where a function that hands out a reference puts it; what was held
    // before is let go first.
    Interface** put() noexcept
    {
        reset();
        return &pointer_;
    }
    // The reference, handed to the caller, who releases it.
    Interface* detach() noexcept { return std::exchange(pointer_, nullptr); }

    Interface* operator->() const noexcept { return pointer_; }
    Interface* get() const noexcept { return pointer_; }
    explicit operator bool() const noexcept { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

// The reference count of a COM object this program makes on the heap
// (Derived, which implements Interface), never on the stack: it comes into
// being with one reference, for its maker, and deletes itself when the last
// one is released.
template <typename Derived, typename Interface>
class ComObject : public Interface {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    // A new object with one reference, for the caller; null when there is
    // no memory left for it.
    template <typename... Arguments>
    static Derived* create(Arguments&&... arguments)
    {
        return new (std::nothrow) Derived(std::forward<Arguments>(arguments)...);
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete static_cast<Derived*>(this);
        return ULONG(left);
    }

protected:
    ComObject() = default;
    ~ComObject() = default;

private:
    LONG references_ = 1;
};

// Runs the body of a COM method: nothing is thrown back through COM.
template <typename Body>
HRESULT guarded(Body body)
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace win32
