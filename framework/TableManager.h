#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/ELanguage.h"
#include "framework/Singleton.h"
#include "game/config/Tables.h"

namespace Orlenta {

// Owns the one read-only set of configuration tables and answers localized
// text by key. Main thread only.
class TableManager : public Singleton<TableManager> {
public:
    // The directory of the table files.
    static inline const std::string Table_Path = "Assets/GameRes/Table";
    // What a text lookup answers when there is no text.
    static inline const std::string ErrorString = "ERROR_STRING";

    // The current tables; null until a load has succeeded. Each successful
    // load replaces them whole: a reader that holds the pointer keeps the old set.
    const std::shared_ptr<const cfg::Tables>& Tables() const { return _tables; }

    // Builds every table from its file (through Loader) and logs
    // "===配置表加载完毕===". A load that fails keeps the previous tables and
    // logs one error line naming the file, the row and the field. True when
    // the new tables are in place.
    bool LoadTables();
    // The same over another source of table texts (tests, benchmarks, tools).
    bool LoadTables(const cfg::TextLoader& loader);
    // Why the last load failed; empty after a load that succeeded.
    const std::string& LastError() const { return _lastError; }

    // The text of the table file `file` ("game_tbfood"): loaded synchronously
    // through the resource manager from Table_Path + "/" + file + ".json",
    // then unloaded. None (with an error line) when it cannot be loaded.
    static std::optional<std::string> Loader(const std::string& file);

    // The text of `key` in `language`; ErrorString for an unknown language, a
    // key without a row or an empty text (nothing is logged for those).
    std::string GetLocalText(const std::string& key, ELanguage language) const;

private:
    std::shared_ptr<const cfg::Tables> _tables;
    std::string _lastError;
};

}  // namespace Orlenta
