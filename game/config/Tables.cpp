/*
 * Loads the configuration tables through a caller's loader, all or nothing. Load wraps the text
 * loader in a JSON parser and hands it to LoadParsed, which builds the tables in list order and
 * then resolves them. Faults travel as exceptions and end there as a null result plus error text.
 */
#include "game/config/Tables.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/config/TableError.h"

namespace cfg {

namespace {

nlohmann::json Fetch(const JsonLoader& loader, const char* name) {
    std::optional<nlohmann::json> root = loader(name);
    if (!root) throw TableFormatError(fmt::format("{}.json: the table file could not be loaded", name));
    return std::move(*root);
}

template <class Table>
std::unique_ptr<Table> Build(const JsonLoader& loader) {
    return std::make_unique<Table>(Fetch(loader, Table::kFileName));
}

}  // namespace

Tables::Tables() = default;
Tables::~Tables() = default;

std::unique_ptr<Tables> Tables::Load(const TextLoader& loader, std::string* error) {
    return LoadParsed(
        [&loader](const std::string& name) -> std::optional<nlohmann::json> {
            std::optional<std::string> text = loader(name);
            if (!text) return std::nullopt;
            try {
                return nlohmann::json::parse(*text);
            } catch (const nlohmann::json::exception& e) {
                // Converted so the message names the file; the generic handler in LoadParsed would
                // only prefix "table load failed".
                throw TableFormatError(fmt::format("{}.json: not valid JSON: {}", name, e.what()));
            }
        },
        error);
}

std::unique_ptr<Tables> Tables::LoadParsed(const JsonLoader& loader, std::string* error) {
    // std::make_unique cannot reach the private constructor.
    std::unique_ptr<Tables> tables(new Tables());
    try {
        // Load order; each table is asked for once.
#define CHAATARA_TABLE_BUILD(ns, Name, Kind, Record, Key, File) \
    tables->_table##Name = Build<ns::Name>(loader);
        CHAATARA_TABLES(CHAATARA_TABLE_BUILD)
#undef CHAATARA_TABLE_BUILD
        tables->ResolveAll();
    } catch (const TableFormatError& e) {
        if (error) *error = e.what();
        return nullptr;
    } catch (const std::exception& e) {
        // A loader that throws fails the load the same way.
        if (error) *error = fmt::format("table load failed: {}", e.what());
        return nullptr;
    }
    // Drops text left in the caller's string by an earlier failed load.
    if (error) error->clear();
    return tables;
}

void Tables::ResolveAll() {
#define CHAATARA_TABLE_RESOLVE(ns, Name, Kind, Record, Key, File) _table##Name->Resolve(*this);
    // Must follow the last build: the accessors dereference their pointers, so a record looking up
    // another table would otherwise hit null.
    CHAATARA_TABLES(CHAATARA_TABLE_RESOLVE)
#undef CHAATARA_TABLE_RESOLVE
}

}  // namespace cfg
