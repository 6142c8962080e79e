#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Zavrinto::Core {

/// Keeps a label in the current language. Every setter shows at once, also on an inactive object.
class LocalizedText : public Engine::Component {
public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    int PluralCount() const { return _pluralCount; }
    void SetPluralCount(int pluralCount);
    void SetParameters(std::vector<Engine::FormatArg> values);

    std::string GetTranslatedText() const;
    virtual void UpdateComponent() {}

protected:
    void Start() override { UpdateComponent(); }

private:
    std::string _key;
    int _pluralCount = 0;
    std::optional<std::vector<Engine::FormatArg>> _parameters;
};

/// Drives the label on its own object, if there is one.
class LocalizedTextPlainText final : public LocalizedText {
public:
    void UpdateComponent() override;

private:
    Engine::Handle<Engine::Text> _textComponent;
};

/// Drives the label on its own object, and throws when there is none.
class LocalizedTextRichText final : public LocalizedText {
public:
    void UpdateComponent() override;

private:
    Engine::Handle<Engine::Text> _richTextComponent;
};

} // namespace Zavrinto::Core
