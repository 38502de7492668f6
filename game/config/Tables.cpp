/*
 * Turns a loader callback into a complete set of tables, or into null and an error text. Load
 * wraps its text loader in a JSON parser and hands over to LoadParsed, which fetches and builds
 * the tables one after another and resolves them once all exist. Faults travel as exceptions up to
 * LoadParsed, which drops the half-built set and reports the reason.
 */
#include "game/config/Tables.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/config/TableError.h"

namespace cfg {

namespace {

// A loader that returns none becomes a format error, so the reason names the file.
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
    // The loader can be captured by reference because the lambda is used only while LoadParsed
    // runs, within this call.
    return LoadParsed(
        [&loader](const std::string& name) -> std::optional<nlohmann::json> {
            std::optional<std::string> text = loader(name);
            if (!text) return std::nullopt;
            try {
                return nlohmann::json::parse(*text);
            } catch (const nlohmann::json::exception& e) {
                // Rethrown as TableFormatError to put the file name in the text, which the
                // parser's own message lacks.
                throw TableFormatError(fmt::format("{}.json: not valid JSON: {}", name, e.what()));
            }
        },
        error);
}

std::unique_ptr<Tables> Tables::LoadParsed(const JsonLoader& loader, std::string* error) {
    // Uses plain new because make_unique cannot reach the private constructor.
    std::unique_ptr<Tables> tables(new Tables());
    try {
        // Load order; each table is asked for once.
        tables->_tbIcon = Build<common::TbIcon>(loader);
        tables->_tbConstant = Build<common::TbConstant>(loader);
        tables->_tbLocalization = Build<l10n::TbLocalization>(loader);
        tables->_tbProp = Build<prop::TbProp>(loader);
        tables->_tbDropGroup = Build<prop::TbDropGroup>(loader);
        tables->_tbConsumeGroup = Build<prop::TbConsumeGroup>(loader);
        tables->_tbFood = Build<game::TbFood>(loader);
        tables->_tbIngredient = Build<game::TbIngredient>(loader);
        tables->_tbAroundings = Build<game::TbAroundings>(loader);
        tables->_tbEquipment = Build<game::TbEquipment>(loader);
        tables->_tbContainer = Build<game::TbContainer>(loader);
        tables->_tbGameProgress = Build<game::TbGameProgress>(loader);
        tables->_tbCustomerInfo = Build<game::TbCustomerInfo>(loader);
        tables->_tbDayInfo = Build<game::TbDayInfo>(loader);
        tables->_tbTask = Build<game::TbTask>(loader);
        // Must come after the last Build: the accessors dereference the table pointers without a
        // check.
        tables->ResolveAll();
    } catch (const TableFormatError& e) {
        // This handler has to stand before the std::exception one, which would also catch the
        // derived TableFormatError and prefix its text.
        if (error) *error = e.what();
        return nullptr;
    } catch (const std::exception& e) {
        // A loader that throws fails the load the same way.
        if (error) *error = fmt::format("table load failed: {}", e.what());
        return nullptr;
    }
    // Removes text left by an earlier load, so success goes with an empty string.
    if (error) error->clear();
    return tables;
}

void Tables::ResolveAll() {
    _tbIcon->Resolve(*this);
    _tbConstant->Resolve(*this);
    _tbLocalization->Resolve(*this);
    _tbProp->Resolve(*this);
    _tbDropGroup->Resolve(*this);
    _tbConsumeGroup->Resolve(*this);
    _tbFood->Resolve(*this);
    _tbIngredient->Resolve(*this);
    _tbAroundings->Resolve(*this);
    _tbEquipment->Resolve(*this);
    _tbContainer->Resolve(*this);
    _tbGameProgress->Resolve(*this);
    _tbCustomerInfo->Resolve(*this);
    _tbDayInfo->Resolve(*this);
    _tbTask->Resolve(*this);
}

}  // namespace cfg
