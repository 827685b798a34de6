#pragma once

#include <utility>

// An object kept on the heap and treated as a value: copying the holder
// copies the object, and two holders are equal when both are empty or hold
// equal objects. The type need be complete only where an object is made, so
// a record in a lower layer can hold one of a type a higher layer defines.
template <typename T>
class ValuePtr {
public:
    ValuePtr() = default;

    template <typename... Args>
    static ValuePtr make(Args&&... args)
    {
        static constexpr Operations operations{
            [](const T& held) { return new T(held); },
            [](T* held) { delete held; },
            [](const T& a, const T& b) { return a == b; },
        };
        return ValuePtr(new T(std::forward<Args>(args)...), &operations);
    }

    ValuePtr(const ValuePtr& other)
        : held_(other.held_ != nullptr ? other.operations_->copy(*other.held_) : nullptr),
          operations_(other.operations_)
    {
    }
    ValuePtr(ValuePtr&& other) noexcept
        : held_(std::exchange(other.held_, nullptr)), operations_(std::exchange(other.operations_, nullptr))
    {
    }
    // Takes its argument by value, so one assignment serves copies and moves.
    ValuePtr& operator=(ValuePtr other) noexcept
    {
        std::swap(held_, other.held_);
        std::swap(operations_, other.operations_);
        return *this;
    }
    ~ValuePtr()
    {
        if (held_ != nullptr) {
            operations_->destroy(held_);
        }
    }

    explicit operator bool() const { return held_ != nullptr; }
    T* operator->() { return held_; }
    const T* operator->() const { return held_; }
    T& operator*() { return *held_; }
    const T& operator*() const { return *held_; }

    friend bool operator==(const ValuePtr& a, const ValuePtr& b)
    {
        if (a.held_ == nullptr || b.held_ == nullptr) {
            return a.held_ == b.held_;
        }
        return a.operations_->equal(*a.held_, *b.held_);
    }

private:
    // What needs the complete type, captured where an object is made.
    struct Operations {
        T* (*copy)(const T&);
        void (*destroy)(T*);
        bool (*equal)(const T&, const T&);
    };

    ValuePtr(T* held, const Operations* operations) : held_(held), operations_(operations) {}

    T* held_ = nullptr;
    const Operations* operations_ = nullptr;
};
