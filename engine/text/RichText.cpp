/*
 * Turns markup into spans of styled text. ParseRichText scans for '<', has ReadTag check the
 * syntax at that spot, writes out the text so far in the old style, and then applies the tag to
 * the depth counters and stacks from which the style of the following text is built. ReadTag knows
 * only the shape of a tag; whether its name and value mean something is decided when it is
 * applied, and a tag refused at either step stays in the text. Both entry points write through
 * Builder, which joins neighbouring text of equal style.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

struct Tag {
    bool closing = false;
    std::string name;  // lower case
    bool hasValue = false;
    std::string value;
    size_t length = 0;  // bytes from '<' to '>' inclusive
};

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Reads "<name>", "</name>", "<name=value>" or "<name=\"value\">" at text[pos].
std::optional<Tag> ReadTag(std::string_view text, size_t pos) {
    Tag tag;
    size_t i = pos + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    while (i < text.size() && IsAlpha(text[i])) tag.name += Lower(text[i++]);
    if (tag.name.empty() || i >= text.size()) return std::nullopt;
    if (text[i] == '=') {
        ++i;
        tag.hasValue = true;
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
            // Inside quotes everything up to the matching quote belongs to the value, '>'
            // included.
            const char quote = text[i++];
            const size_t close = text.find(quote, i);
            if (close == std::string_view::npos) return std::nullopt;
            tag.value = std::string(text.substr(i, close - i));
            i = close + 1;
        } else {
            // An unquoted value ends at any of these characters, but the check below accepts only
            // '>', so "<size=12 >" is not a tag.
            while (i < text.size() && text[i] != '>' && text[i] != '<' && text[i] != '"' && text[i] != '\'' &&
                   text[i] != ' ') {
                tag.value += text[i++];
            }
        }
    }
    if (i >= text.size() || text[i] != '>') return std::nullopt;
    tag.length = i + 1 - pos;
    return tag;
}

std::optional<float> ParseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be a number: "12px" fails here, so callers cut the unit off first.
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// LayoutText passes a base size that already includes the scale, so only absolute and +/- amounts
// are multiplied by it. With base 36 and scale 2, "+4" gives 44, "150%" gives 54 and "18px" gives
// 36.
std::optional<float> ParseSize(std::string_view v, float baseSize, float scale) {
    std::optional<float> size;
    auto endsWith = [&](std::string_view suffix) {
        return v.size() > suffix.size() && v.substr(v.size() - suffix.size()) == suffix;
    };
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        if (auto n = ParseNumber(v.substr(1))) size = baseSize + (v.front() == '-' ? -*n : *n) * scale;
    } else if (endsWith("%")) {
        if (auto n = ParseNumber(v.substr(0, v.size() - 1))) size = baseSize * *n / 100.0f;
    } else if (endsWith("em")) {
        if (auto n = ParseNumber(v.substr(0, v.size() - 2))) size = baseSize * *n;
    } else if (endsWith("px")) {
        if (auto n = ParseNumber(v.substr(0, v.size() - 2))) size = *n * scale;
    } else if (auto n = ParseNumber(v)) {
        size = *n * scale;
    }
    // Written as !(size >= 1) so that a NaN, which fails every such comparison, is refused too.
    if (!size || !(*size >= 1.0f) || *size > 1024.0f) return std::nullopt;
    return size;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<TextColor> ParseColor(std::string_view v, uint8_t currentAlpha) {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v.front() != '#') return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, currentAlpha};
    // Seven characters give three rounds and nine give four, so "#FF8000" becomes 255, 128, 0 and
    // keeps the current alpha.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        const int hi = HexDigit(v[i + 1]);
        const int lo = HexDigit(v[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return TextColor{bytes[0], bytes[1], bytes[2], bytes[3]};
}

class Builder {
public:
    explicit Builder(const SpanStyle& base) : _base(base) {}

    void Emit(std::string_view text, const SpanStyle& style) {
        for (char c : text) {
            if (c == '\r') continue;
            if (c == '\t') c = ' ';
            // A span is opened only when a character is about to go in, so none is ever empty, and
            // equal styles merge even when a tag stood between them.
            if (_out.spans.empty() || !(_out.spans.back().style == style)) _out.spans.push_back({{}, style});
            _out.spans.back().text += c;
        }
    }
    RichText& Result() { return _out; }

private:
    SpanStyle _base;
    RichText _out;
};

}  // namespace

std::string RichText::PlainText() const {
    std::string text;
    for (const TextSpan& span : spans) text += span.text;
    return text;
}

RichText PlainRichText(std::string_view text, const SpanStyle& base) {
    Builder builder(base);
    builder.Emit(text, base);
    // Result() returns an lvalue reference; without the move the spans would be copied.
    return std::move(builder.Result());
}

RichText ParseRichText(std::string_view markup, const SpanStyle& base, float scale) {
    Builder builder(base);
    int boldDepth = 0;
    int italicDepth = 0;
    std::vector<float> sizes;
    std::vector<TextColor> colors;
    std::vector<int> links;

    auto current = [&] {
        SpanStyle s = base;
        // A base style that is already bold stays bold, whatever tags are closed.
        s.bold = base.bold || boldDepth > 0;
        s.italic = base.italic || italicDepth > 0;
        if (!sizes.empty()) s.size = sizes.back();
        if (!colors.empty()) s.color = colors.back();
        if (!links.empty()) s.link = links.back();
        return s;
    };

    // Applies a tag; false when it means nothing here and must be shown as text.
    auto apply = [&](const Tag& tag) -> bool {
        const std::string& n = tag.name;
        if (tag.closing) {
            if (tag.hasValue) return false;
            if (n == "b" && boldDepth > 0) return --boldDepth, true;
            if (n == "i" && italicDepth > 0) return --italicDepth, true;
            if (n == "size" && !sizes.empty()) return sizes.pop_back(), true;
            if (n == "color" && !colors.empty()) return colors.pop_back(), true;
            if (n == "link" && !links.empty()) return links.pop_back(), true;
            return false;
        }
        if (n == "b" || n == "i") {
            if (tag.hasValue) return false;
            ++(n == "b" ? boldDepth : italicDepth);
            return true;
        }
        if (!tag.hasValue) return false;
        if (n == "size") {
            // Relative sizes count from the base, not from the enclosing tag: "<size=50%>" inside
            // another one is still half the base size.
            const auto size = ParseSize(tag.value, base.size, scale);
            if (!size) return false;
            sizes.push_back(*size);
            return true;
        }
        if (n == "color") {
            const auto color = ParseColor(tag.value, current().color.a);
            if (!color) return false;
            colors.push_back(*color);
            return true;
        }
        if (n == "link") {
            if (tag.value.empty()) return false;
            // The index is taken before the push, so it names the entry added next. An id used
            // twice gets two entries.
            links.push_back(static_cast<int>(builder.Result().links.size()));
            builder.Result().links.push_back(tag.value);
            return true;
        }
        return false;
    };

    size_t literalStart = 0;
    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        const auto tag = ReadTag(markup, i);
        if (!tag) {
            ++i;  // a lone '<': literal, and scanning goes on right after it
            continue;
        }
        const SpanStyle before = current();
        // The pending text must go out before the tag changes the stacks, or it would take the new
        // style.
        builder.Emit(markup.substr(literalStart, i - literalStart), before);
        if (apply(*tag)) {
            i += tag->length;
            literalStart = i;
        } else {
            // Only the '<' is stepped over, so a tag inside a refused one still counts: in
            // <foo="<b>"> the <b> turns bold on.
            literalStart = i;  // shown as it is
            ++i;
        }
    }
    builder.Emit(markup.substr(literalStart), current());
    return std::move(builder.Result());
}

}  // namespace engine
