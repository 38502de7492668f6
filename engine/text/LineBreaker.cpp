/*
 * Finds the byte offsets where UTF-8 text may be cut, either into lines or between grapheme
 * clusters. Both searches convert the text to UTF-16, walk an ICU break iterator over it and map
 * each index back to a byte offset; simpler rules take over when ICU gives no iterator. Each
 * iterator is created once and kept for later calls, so a walk sets its text first and detaches it
 * at the end.
 */
#include "engine/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/platform/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// The text in UTF-16 for ICU, with the UTF-8 offset of every UTF-16 index.
struct Utf16Text {
    icu::UnicodeString text;
    std::vector<size_t> byteOffset;     // size() == text.length() + 1
    std::vector<char32_t> codepointAt;  // the code point that starts at each UTF-16 index
};

Utf16Text ToUtf16(std::string_view text) {
    Utf16Text out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t cp = utf8::Next(text, pos);
        const int units = cp >= 0x10000 ? 2 : 1;
        out.text.append(static_cast<UChar32>(cp));
        // A code point from U+10000 up takes two UTF-16 units, and both map to its first byte:
        // U+1F600 followed by 'a' gives byte offsets 0, 0, 4 and, for the end, 5.
        for (int i = 0; i < units; ++i) {
            out.byteOffset.push_back(start);
            out.codepointAt.push_back(cp);
        }
    }
    out.byteOffset.push_back(text.size());
    out.codepointAt.push_back(0);
    return out;
}

// U+2007 is cut out of the U+2000 to U+200A range because a figure space does not allow a break.
bool IsBreakingSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x200B || c == 0x3000 || (c >= 0x2000 && c <= 0x200A && c != 0x2007);
}

// The iterators keep a reference to the text they were given: point them
// back at a string that outlives them once done.
void Detach(icu::BreakIterator* it) {
    static const icu::UnicodeString empty;
    it->setText(empty);
}

bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

icu::BreakIterator* LineIterator() {
    static std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(
            icu::BreakIterator::createLineInstance(icu::Locale("th"), status));
        // A failure leaves the static pointer null for the rest of the process, so it is logged
        // once and later calls go straight to the fallback.
        if (U_FAILURE(status)) {
            Log::Error(std::string("Line breaking: ICU line iterator unavailable: ") + u_errorName(status));
            it.reset();
        }
        return it;
    }();
    return iterator.get();
}

icu::BreakIterator* GraphemeIterator() {
    static std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            Log::Error(std::string("Line breaking: ICU character iterator unavailable: ") +
                       u_errorName(status));
            it.reset();
        }
        return it;
    }();
    return iterator.get();
}

}  // namespace

std::vector<size_t> FindLineBreaks(std::string_view text) {
    std::vector<size_t> breaks;
    if (text.empty()) return breaks;
    const Utf16Text u = ToUtf16(text);
    const int32_t length = u.text.length();
    icu::BreakIterator* it = LineIterator();
    if (!it) {
        // Without ICU, break after spaces only.
        for (int32_t i = 1; i < length; ++i) {
            // Of several spaces in a row only the last one allows a break: "a  b" gives offset 3,
            // so the new line starts with the b.
            if (IsBreakingSpace(u.codepointAt[i - 1]) && !IsBreakingSpace(u.codepointAt[i])) {
                breaks.push_back(u.byteOffset[i]);
            }
        }
        return breaks;
    }
    it->setText(u.text);
    // ICU also reports the end of the text, which starts no line; the test against length drops
    // it.
    for (int32_t b = it->next(); b != icu::BreakIterator::DONE && b < length; b = it->next()) {
        if (b <= 0) continue;
        const int32_t before = u.text.getChar32Start(b - 1);
        const char32_t prev = u.codepointAt[before];
        const char32_t next = u.codepointAt[b];
        // ICU allows more breaks than are wanted here. In "well-known word" it offers one after
        // the hyphen, which is dropped, while offset 11 after the space is kept.
        if (IsBreakingSpace(prev) || IsThai(prev) || IsThai(next)) breaks.push_back(u.byteOffset[b]);
    }
    Detach(it);
    return breaks;
}

std::vector<size_t> FindGraphemeBreaks(std::string_view text) {
    std::vector<size_t> breaks;
    if (text.empty()) return breaks;
    const Utf16Text u = ToUtf16(text);
    const int32_t length = u.text.length();
    icu::BreakIterator* it = GraphemeIterator();
    if (!it) {
        for (int32_t i = 1; i < length; ++i) {
            // Without ICU each code point counts as a character; skipping trail units keeps a
            // surrogate pair whole.
            if (!U16_IS_TRAIL(u.text.charAt(i))) breaks.push_back(u.byteOffset[i]);
        }
        return breaks;
    }
    it->setText(u.text);
    for (int32_t b = it->next(); b != icu::BreakIterator::DONE && b < length; b = it->next()) {
        if (b > 0) breaks.push_back(u.byteOffset[b]);
    }
    Detach(it);
    return breaks;
}

}  // namespace engine
