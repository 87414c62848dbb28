#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

// A failure of an outside operation (a file, a process), with a message fit for the log.
struct Error {
    std::string message;
};

// Either a value or the Error that kept it from being made. Every file and process call of
// the platform answers this way, so a caller always has a message to log.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error.message)) {}

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    T ValueOr(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
    T ValueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }

    // Empty when the value is there.
    const std::string& ErrorMessage() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : ok_(false), error_(std::move(error.message)) {}

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& ErrorMessage() const { return error_; }

private:
    bool ok_ = true;
    std::string error_;
};

} // namespace platform
