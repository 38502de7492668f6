// The rich-text markup of labels (localized texts carry its tags).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    engine::SpanStyle base;
    engine::RichText text = engine::ParseRichText(markup, base, 1.5f);
    (void)text.PlainText();
    return 0;
}
