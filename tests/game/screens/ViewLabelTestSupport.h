/*
 * SetUp registers the game and builds the boot scene; a test then opens a view by name, lets
 * frames run until it has loaded, and collects its faults as strings. The checks look the view up
 * again in UIManager by that name, so it must still be open when they run. An empty list means
 * nothing was found, while a view that is not loaded yields an entry of its own and so cannot pass
 * as faultless.
 */
#pragma once
// A real boot of the game with helpers to open a view, let it settle and walk
// its shown labels: each must have text in the current language, in the
// language's font, fit its rectangle without breaking a number, and stand
// out from what lies under it.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../data/SaveTestSupport.h"
#include "LabelChecks.h"
#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameBoot.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/UIFontLocalize.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITextLocalize.h"
#include "game/GameRegistration.h"

namespace screentest {

using Orlenta::ELanguage;
using Orlenta::UIManager;

class ViewLabelFixture : public ::testing::Test, public savetest::EngineFixture {
protected:
    void SetUp() override {
        Chaatara::RegisterGame();
        Chaatara::BootSettings boot;
        boot.logOutputFile = false;
        Chaatara::CreateBootScene(boot);
    }
    template <class F>
    bool RunUntil(F done, int limit = 1200) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // test after the loop catches a condition met by the last frame: with a limit of 3, there
        // are 3 frames and up to 4 tests.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            eng->RunFrame();
        }
        return done();
    }
    bool OpenAndSettle(const std::string& name, const std::any& userData = {}) {
        UIManager::Instance()->Open(name, userData);
        // The logic is fetched anew on every test because it may be null at first, and its view
        // may be missing or still loading after that.
        const bool open = RunUntil([&] {
            auto* logic = UIManager::Instance()->GetViewLogic(name);
            return logic && logic->uiView.Get() && !logic->isLoading;
        });
        // These frames run even when the wait gave up, but the result tells only whether the view
        // had loaded before them.
        for (int i = 0; i < 20; ++i) eng->RunFrame();
        return open;
    }
    void CloseAndSettle(const std::string& name) {
        UIManager::Instance()->Close(name);
        for (int i = 0; i < 30; ++i) eng->RunFrame();
    }
    std::vector<std::string> LabelFaults(const std::string& view, ELanguage lang) {
        std::vector<std::string> faults;
        auto* logic = UIManager::Instance()->GetViewLogic(view);
        engine::Node* root = logic && logic->uiView.Get() ? logic->uiView.Get()->GetNode() : nullptr;
        if (!root) return {view + ": not loaded"};
        std::vector<engine::Label*> labels;
        root->GetComponentsInChildren<engine::Label>(labels, true);
        const auto font = Orlenta::GameManager::Instance()->GetFontAsset(lang);
        for (engine::Label* label : labels) {
            engine::Node* node = label->GetNode();
            // A label under a hidden parent is skipped too, even if its own node is switched on.
            if (!node->ActiveInHierarchy()) continue;
            const std::string where = view + "/" + node->Name() + " \"" + label->Text() + "\"";
            if (label->Text().empty() || label->Text().find("ERROR_STRING") != std::string::npos)
                faults.push_back(where + ": no text");
            // Only labels with a key can be compared. The match is exact, so a localized label
            // whose text was overwritten is reported as well.
            if (auto* loc = node->GetComponent<Orlenta::UITextLocalize>())
                if (label->Text() != Orlenta::LanguageUtility::GetLocalText(loc->key, lang))
                    faults.push_back(where + ": not in the language");
            if (auto* rect = node->GetComponent<engine::RectTransform>()) {
                const float need = label->GetPreferredHeight(), have = rect->Size().y;
                // Two units of slack: in a rectangle 40 high, a need of 41.5 passes and 42.5 is
                // reported.
                if (need > have + 2)
                    faults.push_back(where + ": needs " + std::to_string(need) + " of " +
                                     std::to_string(have));
            }
            if (node->GetComponent<Orlenta::UIFontLocalize>() && label->Font() != font)
                faults.push_back(where + ": not in the language's font");
            // One label can add several entries, since no check above ends its turn.
            for (std::string& f : LayoutFaults(where, *label)) faults.push_back(std::move(f));
        }
        return faults;
    }
    // Labels of the view that do not stand out from what lies under them,
    // and controls too small to tap.
    std::vector<std::string> ContrastFaultsOf(const std::string& view) {
        auto* logic = UIManager::Instance()->GetViewLogic(view);
        engine::Node* root = logic && logic->uiView.Get() ? logic->uiView.Get()->GetNode() : nullptr;
        if (!root) return {view + ": not loaded"};
        std::vector<std::string> faults = ContrastFaults(*eng, root, view);
        for (std::string& f : TouchTargetFaults(root, view)) faults.push_back(std::move(f));
        return faults;
    }
};

}  // namespace screentest
