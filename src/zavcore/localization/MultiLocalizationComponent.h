#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Zavrinto::Core {

/// A key and the label that shows it. The engine has one kind of label for plain and for rich text.
struct TextEntry {
    std::string Key;
    int PluralCount = 0;
    Engine::Handle<Engine::Text> Text;

    bool IsTextSet() const { return Text != nullptr; }
    void SetText(std::string text) const;
    /// Of the label's object; empty without a label.
    std::string GetName() const;
};

struct PlainTextEntry : TextEntry {};
struct RichTextEntry : TextEntry {};

/// Keeps several labels in the current language.
class AbstractMultiLocalizationComponent : public Engine::Component {
public:
    virtual void UpdateComponent() = 0;
    static std::string GetTranslatedText(std::string_view key, int pluralCount);

protected:
    void Start() override { UpdateComponent(); }
    /// Logs an entry without a label by its position, counted from 1.
    void UpdateEntry(const TextEntry& entry, std::size_t position) const;
};

template <std::derived_from<TextEntry> TEntry>
class MultiLocalizationComponent : public AbstractMultiLocalizationComponent {
public:
    std::vector<TEntry> entries;

    void UpdateComponent() override
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            UpdateEntry(entries[i], i + 1);
    }
};

class MultiLocalizePlainTextComponent final : public MultiLocalizationComponent<PlainTextEntry> {};
class MultiLocalizeRichTextComponent final : public MultiLocalizationComponent<RichTextEntry> {};

} // namespace Zavrinto::Core
