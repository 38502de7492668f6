/*
 * Looks texts up in TableManager, asking the registered source for the language on each call that
 * names none, so a language change shows at the next lookup. Numbered placeholders are filled
 * afterwards.
 */
#include "framework/LanguageUtility.h"

#include "framework/TableManager.h"

namespace Orlenta {

void LanguageUtility::SetLanguageSource(LanguageSource source) {
    s_source = std::move(source);
}

ELanguage LanguageUtility::CurrentLanguage() {
    // An unknown value is passed on as it is: the text lookup answers ERROR_STRING for it.
    return s_source ? static_cast<ELanguage>(s_source()) : ELanguage::en;
}

std::string LanguageUtility::GetLocalText(const std::string& key) {
    return TableManager::Instance()->GetLocalText(key, CurrentLanguage());
}

std::string LanguageUtility::GetLocalText(const std::string& key, ELanguage language) {
    return TableManager::Instance()->GetLocalText(key, language);
}

std::string LanguageUtility::GetLocalText(const std::string& key, const std::vector<std::string>& args) {
    return FillPlaceholders(GetLocalText(key), args);
}

// Works in one pass over the text: inserted arguments are not scanned again, so an argument "{1}"
// appears literally.
std::string LanguageUtility::FillPlaceholders(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t j = i + 1;
            size_t n = 0;
            // Reads at most three digits, which keeps n below 1000; "{1000}" therefore stays as
            // written.
            while (j < text.size() && j - i <= 3 && text[j] >= '0' && text[j] <= '9')
                n = n * 10 + (text[j++] - '0');
            if (j > i + 1 && j < text.size() && text[j] == '}' && n < args.size()) {
                out += args[n];
                i = j + 1;
                continue;
            }
        }
        // Only one character is copied before matching resumes, so "{{0}" with the argument "a"
        // becomes "{a".
        out += text[i++];
    }
    return out;
}

}  // namespace Orlenta
