/*
 * Turns JSON values into checked C++ values for the record parsers. The readers find their key
 * through Member and pass the value to a conversion, and both numeric conversions go through
 * CheckedNumber. A conversion does not know where its value sits, so it throws FieldError with an
 * empty path, and the enclosing reader adds the key or index with Within as the error travels
 * outwards.
 */
#include "game/config/JsonRead.h"

#include <cmath>
#include <limits>

namespace cfg::detail {

namespace {

constexpr double kIntMin = static_cast<double>(std::numeric_limits<int32_t>::min());
constexpr double kIntMax = static_cast<double>(std::numeric_limits<int32_t>::max());

std::string Describe(const Json& value) {
    std::string text = value.dump();
    // Keeps messages short: 37 characters plus three dots make 40, the longest text left whole.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// A finite double inside the int32 range, or a fault.
double CheckedNumber(const Json& value) {
    if (!value.is_number()) throw FieldError("", "expected a number, found " + KindName(value));
    // nlohmann::json also answers true to is_number_integer for unsigned values, so this branch
    // must come first. Read as int64, 18446744073709551615 would turn into -1 and pass the range
    // test below.
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            throw FieldError("", "number " + Describe(value) + " is outside the int32 range");
        return static_cast<double>(u);
    }
    if (value.is_number_integer()) {
        const int64_t s = value.get<int64_t>();
        if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max())
            throw FieldError("", "number " + Describe(value) + " is outside the int32 range");
        return static_cast<double>(s);
    }
    const double d = value.get<double>();
    if (!std::isfinite(d)) throw FieldError("", "number " + Describe(value) + " is not finite");
    // Comparing after truncation lets 2147483647.9 through, since ToInt makes it 2147483647, while
    // 2147483648.0 fails. NaN had to be rejected before this, because its comparisons are all
    // false.
    if (std::trunc(d) < kIntMin || std::trunc(d) > kIntMax)
        throw FieldError("", "number " + Describe(value) + " is outside the int32 range");
    return d;
}

template <class T, class Convert>
T ReadWith(const Json& object, const char* key, Convert convert) {
    // Stays outside the try: an error from Member already carries the key, and Within would add it
    // a second time.
    const Json& value = Member(object, key);
    try {
        return convert(value);
    } catch (const FieldError& e) {
        throw e.Within(key);
    }
}

template <class T, class Convert>
std::vector<T> ReadListWith(const Json& object, const char* key, Convert convert) {
    // As above, a fault of the array itself already names the key. An empty array gives an empty
    // list.
    const Json& array = ReadArray(object, key);
    std::vector<T> out;
    out.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        try {
            out.push_back(convert(array[i]));
        } catch (const FieldError& e) {
            // Indices count from 0, so a bad third element of IngredientIds is reported as
            // IngredientIds[2].
            throw e.Within(std::string(key) + "[" + std::to_string(i) + "]");
        }
    }
    return out;
}

}  // namespace

std::string KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            break;
    }
    return "nothing";
}

// The reference points into `object`, which must outlive it. A key holding null counts as present
// and is left for the caller's kind check to reject.
const Json& Member(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) throw FieldError(key, "missing");
    return *it;
}

// The cast cannot overflow, because CheckedNumber has already bounded the truncated value, and a
// double holds every int32 exactly.
int32_t ToInt(const Json& value) {
    // The integer part, towards zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int32_t>(std::trunc(CheckedNumber(value)));
}

// Large whole numbers may lose precision: 16777217 becomes 16777216.
float ToFloat(const Json& value) {
    return static_cast<float>(CheckedNumber(value));
}

bool ToBool(const Json& value) {
    if (!value.is_boolean()) throw FieldError("", "expected true or false, found " + KindName(value));
    return value.get<bool>();
}

std::string ToString(const Json& value) {
    if (!value.is_string()) throw FieldError("", "expected a string, found " + KindName(value));
    return value.get<std::string>();
}

int32_t ReadInt(const Json& object, const char* key) {
    return ReadWith<int32_t>(object, key, ToInt);
}
float ReadFloat(const Json& object, const char* key) {
    return ReadWith<float>(object, key, ToFloat);
}
bool ReadBool(const Json& object, const char* key) {
    return ReadWith<bool>(object, key, ToBool);
}
std::string ReadString(const Json& object, const char* key) {
    return ReadWith<std::string>(object, key, ToString);
}

const Json& ReadArray(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    if (!value.is_array()) throw FieldError(key, "expected an array, found " + KindName(value));
    return value;
}

std::vector<int32_t> ReadIntList(const Json& object, const char* key) {
    return ReadListWith<int32_t>(object, key, ToInt);
}

std::vector<std::string> ReadStringList(const Json& object, const char* key) {
    return ReadListWith<std::string>(object, key, ToString);
}

std::vector<std::pair<int32_t, float>> ReadIntFloatPairs(const Json& object, const char* key) {
    // Path parts are added from the inside out: a bad chance in the second pair gets [1] here,
    // then ProbabilityMap[1] from ReadListWith. Repeated levels are kept.
    return ReadListWith<std::pair<int32_t, float>>(object, key, [](const Json& pair) {
        if (!pair.is_array())
            throw FieldError("", "expected a [level, chance] array, found " + KindName(pair));
        if (pair.size() != 2)
            throw FieldError(
                "", "expected a [level, chance] array of 2 elements, found " + std::to_string(pair.size()));
        int32_t level = 0;
        float chance = 0;
        try {
            level = ToInt(pair[0]);
        } catch (const FieldError& e) {
            throw e.Within("[0]");
        }
        try {
            chance = ToFloat(pair[1]);
        } catch (const FieldError& e) {
            throw e.Within("[1]");
        }
        return std::make_pair(level, chance);
    });
}

}  // namespace cfg::detail
