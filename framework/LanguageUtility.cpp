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

}  // namespace Orlenta
