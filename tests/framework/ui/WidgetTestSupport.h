#pragma once
// A headless engine with an overlay canvas (see the engine's UI fixture),
// the shipped fonts as the default font set, and a recorder of what a
// label shows over the frames.
#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/EngineTestSupport.h"
#include "../../engine/ui/UiTestUtil.h"
#include "engine/core/Time.h"
#include "engine/text/FontSet.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIAssets.h"

namespace uitest {

inline std::shared_ptr<engine::FontSet> Fonts(const std::string& file = "NotoSans.fontset") {
    return engine::FontSet::FromFile(std::string(CHAATARA_BIN_DIR) + "/Assets/GameRes/Fonts/" + file,
                                     CHAATARA_BIN_DIR);
}

struct WidgetFixture : engine::test::UiFixture {
    WidgetFixture() {
        static auto fonts = Fonts();
        engine::UIAssets::SetDefaultFontSet(fonts);
    }

    // A node that stays inactive until Activate, so fields can be set before
    // the components' creation hooks run (as a template does).
    engine::Node* Inactive(const std::string& name, engine::Vec2 size = {400, 100},
                           engine::Node* parent = nullptr) {
        engine::Node* n = Box(name, parent ? parent : root, {0, 0}, size);
        n->SetActive(false);
        return n;
    }
    engine::Label* MakeLabel(engine::Node* node, const std::string& text = {}) {
        auto* l = node->AddComponent<engine::Label>();
        l->SetText(text);
        l->fontSize = 40;
        return l;
    }
};

// Every distinct text a label shows, with the scaled time it appeared at.
struct TextSteps {
    struct Step {
        std::string text;
        double at;
    };
    explicit TextSteps(engine::Label* l) : label(l) {}
    void Poll() {
        if (steps.empty() || steps.back().text != label->Text())
            steps.push_back({label->Text(), engine::Time::TimeSinceStart()});
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& s : steps) out.push_back(s.text);
        return out;
    }
    engine::Label* label;
    std::vector<Step> steps;
};

}  // namespace uitest
