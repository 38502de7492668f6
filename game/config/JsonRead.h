#pragma once

// Field readers shared by every record. Each reads one key of a JSON object
// and enforces the table format: the key must be present and hold the right
// JSON kind, and every number must be finite and inside the int32 range (an
// int field takes the integer part, a float field the value rounded to 32
// bits). A fault raises detail::FieldError naming the field.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/config/TableError.h"

namespace cfg::detail {

using Json = nlohmann::json;

// "an object", "a string", "a number", ... for messages.
std::string KindName(const Json& value);

// The value under `key`; missing keys fail as a wrong kind would.
const Json& Member(const Json& object, const char* key);

// Conversions of one JSON value (path "" = the value itself).
int32_t ToInt(const Json& value);
float ToFloat(const Json& value);
bool ToBool(const Json& value);
std::string ToString(const Json& value);

int32_t ReadInt(const Json& object, const char* key);
float ReadFloat(const Json& object, const char* key);
bool ReadBool(const Json& object, const char* key);
std::string ReadString(const Json& object, const char* key);
std::vector<int32_t> ReadIntList(const Json& object, const char* key);
std::vector<std::string> ReadStringList(const Json& object, const char* key);

// An array of [int, float] pairs, kept in JSON order.
std::vector<std::pair<int32_t, float>> ReadIntFloatPairs(const Json& object, const char* key);

// The array under `key`, checked to be an array.
const Json& ReadArray(const Json& object, const char* key);

// A nested record: the value under `key` must be an object.
template <class Record, class Parse>
Record ReadObject(const Json& object, const char* key, Parse parse) {
    const Json& value = Member(object, key);
    if (!value.is_object()) throw FieldError(key, "expected an object, found " + KindName(value));
    try {
        return parse(value);
    } catch (const FieldError& e) {
        throw e.Within(key);
    }
}

// A list of nested records: an array whose every element is an object.
template <class Record, class Parse>
std::vector<Record> ReadObjectList(const Json& object, const char* key, Parse parse) {
    const Json& array = ReadArray(object, key);
    std::vector<Record> out;
    out.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        const Json& element = array[i];
        if (!element.is_object()) throw FieldError(where, "expected an object, found " + KindName(element));
        try {
            out.push_back(parse(element));
        } catch (const FieldError& e) {
            throw e.Within(where);
        }
    }
    return out;
}

}  // namespace cfg::detail
