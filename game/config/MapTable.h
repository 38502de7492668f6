#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/config/JsonRead.h"
#include "game/config/TableError.h"

namespace cfg {

class Tables;

// The shared shape of every table but the single-row one: the records in file
// order (`DataList`) and a dictionary from the key field to the record
// (`DataMap`). Built once; the records never change afterwards.
template <class Key, class Record>
class MapTable {
public:
    using KeyType = Key;
    using RecordType = Record;

    MapTable(const MapTable&) = delete;
    MapTable& operator=(const MapTable&) = delete;
    MapTable(MapTable&&) noexcept = default;
    MapTable& operator=(MapTable&&) noexcept = default;

    const std::unordered_map<Key, const Record*>& DataMap() const { return _dataMap; }
    const std::vector<Record>& DataList() const { return _dataList; }

    // The record of `key`; an absent key is the caller's error and throws
    // std::out_of_range. Callers that may meet absent keys use GetOrDefault.
    const Record& Get(const Key& key) const {
        auto it = _dataMap.find(key);
        if (it == _dataMap.end())
            throw std::out_of_range(fmt::format("{}: no record with key {}", _file, key));
        return *it->second;
    }
    const Record& operator[](const Key& key) const { return Get(key); }

    // The record of `key`, or null.
    const Record* GetOrDefault(const Key& key) const {
        auto it = _dataMap.find(key);
        return it == _dataMap.end() ? nullptr : it->second;
    }

    // The resolve pass of Tables, run once after every table is loaded.
    void Resolve(const Tables& tables) {
        for (Record& record : _dataList) record.Resolve(tables);
    }

protected:
    // Reads the root array of `file`: every element an object that becomes a
    // record under its key. Faults raise TableFormatError naming the file,
    // the row (counted from 1) and the field.
    template <class KeyOf>
    MapTable(const nlohmann::json& root, const std::string& file, KeyOf keyOf) : _file(file) {
        if (!root.is_array())
            throw TableFormatError(
                fmt::format("{}: the root must be a JSON array, found {}", file, detail::KindName(root)));
        _dataList.reserve(root.size());
        std::unordered_map<Key, size_t> rowOf;
        for (size_t i = 0; i < root.size(); ++i) {
            const nlohmann::json& element = root[i];
            if (!element.is_object())
                throw TableFormatError(fmt::format("{}: row {}: expected an object, found {}", file, i + 1,
                                                   detail::KindName(element)));
            try {
                _dataList.push_back(Record::FromJson(element));
            } catch (const detail::FieldError& e) {
                throw TableFormatError(fmt::format("{}: row {}{}: field {}: {}", file, i + 1,
                                                   RowLabel(element), e.Path(), e.Problem()));
            }
            const Key key = keyOf(_dataList.back());
            auto [it, inserted] = rowOf.emplace(key, i + 1);
            if (!inserted)
                throw TableFormatError(fmt::format("{}: row {}: duplicate key {} (already in row {})", file,
                                                   i + 1, key, it->second));
        }
        for (const Record& record : _dataList) _dataMap.emplace(keyOf(record), &record);
    }

private:
    // " (Id 1004)" when the row carries a readable id, to find it in the file.
    static std::string RowLabel(const nlohmann::json& row) {
        for (const char* k : {"Id", "id", "Day", "key"}) {
            auto it = row.find(k);
            if (it == row.end()) continue;
            if (it->is_number_integer() || it->is_string()) return fmt::format(" ({} {})", k, it->dump());
        }
        return "";
    }

    std::string _file;
    std::vector<Record> _dataList;
    std::unordered_map<Key, const Record*> _dataMap;
};

}  // namespace cfg
