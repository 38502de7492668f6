/*
 * Reads one text key with its language columns and serves a column by number. Each column must be
 * present, but an empty string is accepted.
 */
#include "game/config/Localization.h"

#include "game/config/JsonRead.h"

namespace cfg {

Localization Localization::FromJson(const nlohmann::json& o) {
    using namespace detail;
    Localization r;
    r.Key = ReadString(o, "key");
    r.En = ReadString(o, "en");
    r.Hi = ReadString(o, "hi");
    r.Ms = ReadString(o, "ms");
    r.Th = ReadString(o, "th");
    r.Tl = ReadString(o, "tl");
    r.Vi = ReadString(o, "vi");
    return r;
}

// The pointer refers into this record and must not outlive it. A new language needs a case here
// and a higher kLanguageCount.
const std::string* Localization::TextAt(int language) const {
    switch (language) {
        case 0:
            return &En;
        case 1:
            return &Hi;
        case 2:
            return &Ms;
        case 3:
            return &Th;
        case 4:
            return &Tl;
        case 5:
            return &Vi;
        default:
            return nullptr;
    }
}

}  // namespace cfg
