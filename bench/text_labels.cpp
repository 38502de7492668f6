// Cost of text per frame: unchanged labels served from the cache (which must
// shape nothing), against laying out and drawing changed texts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/text/FontSet.h"
#include "engine/text/Shaping.h"
#include "engine/text/TextCache.h"

namespace {

// Every font path below starts with this folder, so the benchmarks need these fonts installed
// there.
const std::string kNoto = "/usr/share/fonts/truetype/noto/";

// Only joins strings: whether the two files exist is not checked here.
engine::FontFaceFiles Face(const std::string& family) {
    return {kNoto + family + "-Regular.ttf", kNoto + family + "-Bold.ttf"};
}

// Makes `count` requests that cycle through six texts, all with the same size and box.
std::vector<engine::TextRequest> Labels(int count) {
    // Static, so that the three font sets are created by the first call and shared by the labels
    // of later ones.
    static auto latin =
        engine::FontSet::Create({{Face("NotoSans"), Face("NotoSansDevanagari"), Face("NotoSansThai")}});
    static auto deva = engine::FontSet::Create({{Face("NotoSansDevanagari"), Face("NotoSans")}});
    static auto thai = engine::FontSet::Create({{Face("NotoSansThai"), Face("NotoSans")}});
    const char* texts[] = {"<b>भाषा चुनें</b> · नया दिन शुरू करें",   "เลือกภาษา <color=#B3261E>เริ่มวันใหม่</color>",
                           "Chọn ngôn ngữ · Bắt đầu ngày mới", "Pumili ng wika",
                           "Pilih bahasa <b>baharu</b>",       "Choose language · <i>Today's best</i>"};
    std::vector<engine::TextRequest> labels;
    for (int i = 0; i < count; ++i) {
        engine::TextRequest r;
        // Goes by the position in `texts`: 0 is the Devanagari text, 1 the Thai one, 2 to 5 the
        // Latin ones. Reordering the texts means changing these tests too.
        r.fonts = i % 6 == 0 ? deva : i % 6 == 1 ? thai : latin;
        // The number keeps labels with the same base text apart: 1 and 7 are both Thai, but end in
        // " 1" and " 7".
        r.text = std::string(texts[i % 6]) + " " + std::to_string(i);
        r.settings.fontSize = 32;
        r.boxWidth = 400;
        r.boxHeight = 120;
        labels.push_back(std::move(r));
    }
    return labels;
}

void BM_SixtyUnchangedLabels(benchmark::State& state) {
    engine::TextCache cache;
    const auto labels = Labels(60);
    // Fills the cache before the count is taken, so the first shaping of each label is not charged
    // to the loop.
    for (const auto& l : labels) cache.Image(l);
    const uint64_t before = engine::ShapingCallCount();
    for (auto _ : state) {
        for (const auto& l : labels) {
            benchmark::DoNotOptimize(cache.Layout(l));
            benchmark::DoNotOptimize(cache.Image(l));
        }
    }
    const uint64_t shaped = engine::ShapingCallCount() - before;
    state.counters["shaping_calls_per_frame"] =
        static_cast<double>(shaped) / static_cast<double>(state.iterations());
    // Tests the total and not the average, so even a single call in a long run fails the
    // benchmark.
    if (shaped != 0) state.SkipWithError("unchanged labels were shaped again");
}
BENCHMARK(BM_SixtyUnchangedLabels);

// A label whose text changes every frame (a counter): layout and drawing.
void BM_ChangedLabel(benchmark::State& state) {
    engine::TextCache cache;
    // Index 2 is the Vietnamese text with the Latin font set.
    auto label = Labels(3)[2];
    const std::string base = label.text;
    int n = 0;
    const uint64_t before = engine::ShapingCallCount();
    for (auto _ : state) {
        // Built from `base` each time, so the text differs in every iteration but grows only by
        // the digits of `n`.
        label.text = base + " " + std::to_string(n++);
        benchmark::DoNotOptimize(cache.Image(label));
    }
    state.counters["shaping_calls_per_frame"] =
        static_cast<double>(engine::ShapingCallCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ChangedLabel);

}  // namespace

BENCHMARK_MAIN();
