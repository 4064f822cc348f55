#pragma once

#include <memory>

// An optional value that a record may hold of its own type (a bell schedule's Friday schedule is a
// bell schedule). std::optional needs a complete type; this box holds the value on the heap and
// copies it deeply, so a copy shares nothing with its source.
template <class T>
class Kutu {
public:
    Kutu() = default;
    Kutu(const T& deger) : deger_(std::make_unique<T>(deger)) {}
    Kutu(T&& deger) : deger_(std::make_unique<T>(std::move(deger))) {}
    Kutu(const Kutu& diger) : deger_(diger ? std::make_unique<T>(*diger) : nullptr) {}
    Kutu(Kutu&&) noexcept = default;
    Kutu& operator=(const Kutu& diger) {
        if (this != &diger) deger_ = diger ? std::make_unique<T>(*diger) : nullptr;
        return *this;
    }
    Kutu& operator=(Kutu&&) noexcept = default;
    ~Kutu() = default;

    explicit operator bool() const { return deger_ != nullptr; }
    bool varMi() const { return deger_ != nullptr; }
    const T& operator*() const { return *deger_; }
    T& operator*() { return *deger_; }
    const T* operator->() const { return deger_.get(); }
    T* operator->() { return deger_.get(); }
    void bosalt() { deger_.reset(); }

    bool operator==(const Kutu& diger) const {
        if (!*this || !diger) return !*this && !diger;
        return *deger_ == *diger.deger_;
    }

private:
    std::unique_ptr<T> deger_;
};
