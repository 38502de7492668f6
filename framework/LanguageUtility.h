#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ELanguage.h"

namespace Orlenta {

// Localized text in the player's current language. The current language is
// the game's setting: the game registers where it comes from at boot.
class LanguageUtility {
public:
    // Answers the current language value (en 0 ... vi 5).
    using LanguageSource = std::function<int32_t()>;

    // Registers (or, with an empty function, clears) the source of the current language.
    static void SetLanguageSource(LanguageSource source);
    // The registered source's answer; en while none is registered.
    static ELanguage CurrentLanguage();

    // TableManager::GetLocalText of `key` in the current language.
    static std::string GetLocalText(const std::string& key);
    // TableManager::GetLocalText of `key` in `language`.
    static std::string GetLocalText(const std::string& key, ELanguage language);
    // The text of `key` with "{0}", "{1}", ... replaced by `args`; a placeholder
    // without an argument stays as written.
    static std::string GetLocalText(const std::string& key, const std::vector<std::string>& args);
    // `text` with its "{n}" placeholders replaced as above.
    static std::string FillPlaceholders(const std::string& text, const std::vector<std::string>& args);

private:
    static inline LanguageSource s_source;
};

}  // namespace Orlenta
