#include "engine/core/Owner.h"

#include "engine/core/Callback.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Handle.h"

#include <memory>

namespace Engine {

void Lifetime::Free(Token* token)
{
    const std::unique_ptr<Token> last(token);
}

Owner::~Owner()
{
    if (_lifetime._token)
        _lifetime._token->Alive = false;
}

const Lifetime& Owner::GetLifetime() const
{
    if (!_lifetime._token)
        _lifetime._token = std::make_unique<Lifetime::Token>().release();
    return _lifetime;
}

void Owner::EndLifetime()
{
    GetLifetime()._token->Alive = false;
}

void ThrowMissingReference()
{
    throw MissingReferenceException("The object is not set or has been destroyed.");
}

CallbackKey NextCallbackKey()
{
    // No member function pointer has this second word.
    constexpr std::uint64_t LambdaMark = ~std::uint64_t(0);
    thread_local std::uint64_t serial = 0;
    return {++serial, LambdaMark};
}

} // namespace Engine
