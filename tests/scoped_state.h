// Program-wide state a test changes for a while: each guard puts it back when it goes out of
// scope, so a check that fails and leaves the test early leaves nothing changed behind it.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace testutil {

// Sets an environment variable (or removes it, given no value) and restores what it was.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void set(const std::optional<std::string>& value) {
        if (value)
            ::setenv(name_.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> old_;
};

// Installs an implementation through a seam's setter, one that returns the implementation it
// replaces (setPrinter, setProgramEnd, ...), and installs that one again at the end:
// `ScopedSeam paper(setPrinter, &recorder);`.
template <class T> class ScopedSeam {
  public:
    using Setter = T* (*)(T*);
    ScopedSeam(Setter set, T* impl) : set_(set), previous_(set(impl)) {}
    ~ScopedSeam() { set_(previous_); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

  private:
    Setter set_;
    T* previous_;
};
template <class T, class U> ScopedSeam(T* (*)(T*), U*) -> ScopedSeam<T>;
template <class T> ScopedSeam(T* (*)(T*), std::nullptr_t) -> ScopedSeam<T>;

// Keeps a variable's value and gives it back at the end; given a value, sets it meanwhile.
template <class T> class ScopedValue {
  public:
    explicit ScopedValue(T& var) : var_(var), old_(var) {}
    ScopedValue(T& var, T value) : var_(var), old_(std::exchange(var, std::move(value))) {}
    ~ScopedValue() { var_ = std::move(old_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& var_;
    T old_;
};

} // namespace testutil
