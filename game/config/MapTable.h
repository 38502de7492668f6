#pragma once

#include <cstddef>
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

// A table's file name as a template argument ("game_tbfood").
template <size_t N>
struct TableName {
    char text[N];
    constexpr TableName(const char (&name)[N]) {
        for (size_t i = 0; i < N; ++i) text[i] = name[i];
    }
};

namespace detail {
template <class M>
struct KeyFieldOf;
template <class R, class K>
struct KeyFieldOf<K R::*> {
    using Key = K;
};
}  // namespace detail

// A table of the file `File`, keyed by the record's field `KeyField`.
template <class Record, auto KeyField, TableName File>
class KeyedTable : public MapTable<typename detail::KeyFieldOf<decltype(KeyField)>::Key, Record> {
public:
    static constexpr const char* kFileName = File.text;

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit KeyedTable(const nlohmann::json& root)
        : KeyedTable::MapTable(root, std::string(kFileName) + ".json",
                               [](const Record& r) { return r.*KeyField; }) {}
};

// A table whose file holds exactly one row.
template <class Record, auto /*no key*/, TableName File>
class OneRowTable {
public:
    static constexpr const char* kFileName = File.text;

    // The root must hold exactly one object; otherwise TableFormatError with
    // "table mode=one, but size != 1".
    explicit OneRowTable(const nlohmann::json& root) {
        const std::string file = std::string(kFileName) + ".json";
        if (!root.is_array())
            throw TableFormatError(
                fmt::format("{}: the root must be a JSON array, found {}", file, detail::KindName(root)));
        if (root.size() != 1)
            throw TableFormatError(
                fmt::format("{}: table mode=one, but size != 1 (it has {})", file, root.size()));
        const nlohmann::json& row = root[0];
        if (!row.is_object())
            throw TableFormatError(
                fmt::format("{}: row 1: expected an object, found {}", file, detail::KindName(row)));
        try {
            _data = Record::FromJson(row);
        } catch (const detail::FieldError& e) {
            throw TableFormatError(fmt::format("{}: row 1: field {}: {}", file, e.Path(), e.Problem()));
        }
    }
    OneRowTable(const OneRowTable&) = delete;
    OneRowTable& operator=(const OneRowTable&) = delete;

    const Record& Data() const { return _data; }
    void Resolve(const Tables& tables) { _data.Resolve(tables); }

private:
    Record _data;
};

}  // namespace cfg
