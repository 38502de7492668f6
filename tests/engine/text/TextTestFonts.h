#pragma once
#include <memory>
#include <string>

#include "engine/text/FontSet.h"

namespace texttest {

inline const std::string kNoto = "/usr/share/fonts/truetype/noto/";

inline engine::FontFaceFiles Face(const std::string& family) {
    return {kNoto + family + "-Regular.ttf", kNoto + family + "-Bold.ttf"};
}

// The three font sets of the six languages, straight from the system fonts,
// shared by the tests of one program (opening fonts is slow).
inline std::shared_ptr<engine::FontSet> LatinSet() {
    static auto set =
        engine::FontSet::Create({{Face("NotoSans"), Face("NotoSansDevanagari"), Face("NotoSansThai")}});
    return set;
}
inline std::shared_ptr<engine::FontSet> DevanagariSet() {
    static auto set = engine::FontSet::Create({{Face("NotoSansDevanagari"), Face("NotoSans")}});
    return set;
}
inline std::shared_ptr<engine::FontSet> ThaiSet() {
    static auto set = engine::FontSet::Create({{Face("NotoSansThai"), Face("NotoSans")}});
    return set;
}

// Face indices in LatinSet / DevanagariSet / ThaiSet.
enum LatinFaces { kLatinSans = 0, kLatinDeva = 1, kLatinThai = 2 };
enum DevaFaces { kDevaDeva = 0, kDevaSans = 1 };
enum ThaiFaces { kThaiThai = 0, kThaiSans = 1 };

}  // namespace texttest
