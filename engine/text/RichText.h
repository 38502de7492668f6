#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextTypes.h"

namespace engine {

// The style of a span of text.
struct SpanStyle {
    bool bold = false;
    bool italic = false;
    float size = 36;  // pixels per em
    TextColor color{};
    int link = -1;  // index into RichText::links, or -1
    bool operator==(const SpanStyle&) const = default;
};

struct TextSpan {
    std::string text;
    SpanStyle style;
    bool operator==(const TextSpan&) const = default;
};

struct RichText {
    std::vector<TextSpan> spans;     // neighbours always differ in style; no span is empty
    std::vector<std::string> links;  // link ids in order of appearance
    std::string PlainText() const;
};

// Parses markup into styled spans. Tags (names in any case):
//   <b> </b>  <i> </i>
//   <size=N> absolute pixels (× scale), <size=+N> <size=-N> relative to the base size
//   (× scale), <size=N%> and <size=Nem> of the base size; </size>
//   <color=#RRGGBB> (keeps the current alpha), <color=#RRGGBBAA>, quotes allowed; </color>
//   <link="id"> or <link=id> … </link>
// Tags nest per kind: each closing tag ends the latest open tag of its kind.
// Anything else that starts with '<' (an unknown or malformed tag, a closing
// tag with nothing open, a lone '<') is kept as literal text. Carriage
// returns are dropped and tabs become spaces.
RichText ParseRichText(std::string_view markup, const SpanStyle& base, float scale = 1);

// The same text without tag parsing: one span in the base style.
RichText PlainRichText(std::string_view text, const SpanStyle& base);

}  // namespace engine
