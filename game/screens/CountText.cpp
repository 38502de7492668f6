#include "game/screens/CountText.h"

#include "game/data/GameConstant.h"

namespace Chaatara::Game {

namespace {

// Digits of `value` with a comma between groups of three.
std::string Grouped(uint64_t value) {
    std::string digits = std::to_string(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    const size_t lead = digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i % 3) == lead % 3) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

std::string GetTextCount(int64_t count) {
    namespace C = GameConstant::Count;
    if (count < C::OneMillon) {
        if (count >= 0) return Grouped(static_cast<uint64_t>(count));
        // Magnitude in unsigned arithmetic so that the smallest int64 has one.
        const uint64_t magnitude = 0 - static_cast<uint64_t>(count);
        return "-" + Grouped(magnitude);
    }
    int64_t divisor = C::OneMillon;
    const char* unit = C::MillionUnit;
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
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text + unit;
}

}  // namespace Chaatara::Game
