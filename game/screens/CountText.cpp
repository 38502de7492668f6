/*
 * Turns numbers into text for the player's language. The overloads without a language look up the
 * current one and pass it on. Whole numbers go through Signed, which handles the sign, to Grouped,
 * which places the separators; FormatDecimal groups its whole part the same way and adds the
 * fraction itself. GetTextCount shortens large counts to a unit, while FormatNumber writes out all
 * digits.
 */
#include "game/screens/CountText.h"

#include <cmath>
#include <cstdio>

#include "framework/LanguageUtility.h"
#include "game/data/GameConstant.h"

namespace Chaatara::Game {

namespace {

using Orlenta::ELanguage;

char GroupMark(ELanguage language) {
    return language == ELanguage::vi ? '.' : ',';
}
char DecimalMark(ELanguage language) {
    return language == ELanguage::vi ? ',' : '.';
}

// Digits of `value` with the language's separator between groups: threes,
// or in Hindi the last three and then twos.
std::string Grouped(uint64_t value, ELanguage language) {
    const std::string digits = std::to_string(value);
    const char mark = GroupMark(language);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counting from the right decides where a mark goes: 12345678 gets one where 6 and 3
        // digits are left, giving 12,345,678, but in Hindi where 7, 5 and 3 are left, giving
        // 1,23,45,678.
        const size_t left = digits.size() - i;  // digits from here to the end
        if (i != 0) {
            const bool cut =
                language == ELanguage::hi ? (left == 3 || (left > 3 && (left - 3) % 2 == 0)) : left % 3 == 0;
            if (cut) out.push_back(mark);
        }
        out.push_back(digits[i]);
    }
    return out;
}

std::string Signed(int64_t value, ELanguage language) {
    if (value >= 0) return Grouped(static_cast<uint64_t>(value), language);
    // Magnitude in unsigned arithmetic so that the smallest int64 has one.
    return "-" + Grouped(0 - static_cast<uint64_t>(value), language);
}

}  // namespace

std::string GetTextCount(int64_t count) {
    return GetTextCount(count, Orlenta::LanguageUtility::CurrentLanguage());
}

std::string FormatNumber(int64_t value) {
    return FormatNumber(value, Orlenta::LanguageUtility::CurrentLanguage());
}

std::string FormatNumber(int64_t value, ELanguage language) {
    return Signed(value, language);
}

std::string FormatDecimal(double value, int decimals) {
    return FormatDecimal(value, decimals, Orlenta::LanguageUtility::CurrentLanguage());
}

std::string FormatDecimal(double value, int decimals, ELanguage language) {
    // NaN and infinity print as words, which the conversion to a whole number below could not
    // read, so they count as 0.
    if (!std::isfinite(value)) value = 0;
    decimals = decimals < 0 ? 0 : (decimals > 6 ? 6 : decimals);
    char buf[64];
    // Formats the magnitude only; the sign is put back once it is known whether anything but zero
    // remains.
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(value));
    std::string text = buf;
    std::string fraction;
    if (const size_t point = text.find('.'); point != std::string::npos) {
        fraction = text.substr(point + 1);
        text.resize(point);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }
    // A value that rounds to zero loses its sign: -0.004 with two decimals gives "0", not "-0". In
    // Vietnamese -1234.5 becomes "-1.234,5".
    const bool negative = value < 0 && (text != "0" || !fraction.empty());
    std::string out = (negative ? "-" : "") + Grouped(std::stoull(text), language);
    if (!fraction.empty()) out += DecimalMark(language) + fraction;
    return out;
}

std::string FormatPercent(double share) {
    return FormatDecimal(share * 100.0, 1) + "%";
}

std::string FormatProgress(int64_t value, int64_t target) {
    return FormatNumber(value) + "/" + FormatNumber(target);
}

std::string FormatSeconds(double seconds) {
    const std::string number = FormatDecimal(seconds, 2);
    const std::string text = Orlenta::LanguageUtility::GetLocalText("ui_unit_seconds", {number});
    // Without the texts (tables not loaded) the short English unit.
    return text.find(number) != std::string::npos ? text : number + "s";
}

std::string GetTextCount(int64_t count, ELanguage language) {
    namespace C = GameConstant::Count;
    // Negative counts end here too, so they are written out in full however large they are.
    if (count < C::OneMillon) return Signed(count, language);
    int64_t divisor = C::OneMillon;
    const char* unit = C::MillionUnit;
    // Tested from the largest unit down, since a count that reaches one limit also passes the
    // smaller ones.
    if (count >= C::OneQuadrillion) {
        divisor = C::OneQuadrillion;
        unit = C::QuadrillionUnit;
    } else if (count >= C::OneTrillion) {
        divisor = C::OneTrillion;
        unit = C::TrillionUnit;
    } else if (count >= C::OneBlillon) {
        divisor = C::OneBlillon;
        unit = C::BillionUnit;
    }
    // Tenths of the unit, truncated: integer division is the exact floor here.
    const int64_t tenths = count / (divisor / 10);
    std::string text = std::to_string(tenths / 10);
    // A zero tenth is left out: 3050000 has 30 tenths of a million and gives "3M", while 1999999
    // has 19 and gives "1.9M", not "2M".
    if (tenths % 10 != 0) text += DecimalMark(language) + std::to_string(tenths % 10);
    return text + unit;
}

}  // namespace Chaatara::Game
