#pragma once

#include <utility>

namespace Engine {

class Owner;

/// Tells whether an Owner still lives. Cheap to copy; for the main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) noexcept : _token(other._token)
    {
        if (_token)
            ++_token->References;
    }
    Lifetime(Lifetime&& other) noexcept : _token(std::exchange(other._token, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept
    {
        std::swap(_token, other._token);
        return *this;
    }
    ~Lifetime()
    {
        if (_token && --_token->References == 0)
            Free(_token);
    }

    /// False also when this watches no owner.
    bool IsAlive() const { return _token && _token->Alive; }
    /// True only when this watched an owner that has since died.
    bool HasEnded() const { return _token && !_token->Alive; }
    /// Unique per owner for as long as any Lifetime watches it; null for none.
    const void* Identity() const { return _token; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    struct Token {
        int References = 1;
        bool Alive = true;
    };

    static void Free(Token* token);

    Token* _token = nullptr;
};

/// Base of everything that callbacks, routines and handles refer to: they are dropped when it dies.
/// A copy is a new owner, with none of the original's callbacks.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) noexcept {}
    Owner& operator=(const Owner&) noexcept { return *this; }
    virtual ~Owner();

    const Lifetime& GetLifetime() const;

protected:
    /// Dies now, for an object whose memory is freed later.
    void EndLifetime();

private:
    mutable Lifetime _lifetime;
};

} // namespace Engine
