#pragma once
#include <any>
#include <functional>

#include "engine/core/Object.h"
#include "framework/ELanguage.h"
#include "framework/ui/UIView.h"

namespace engine {
class Button;
class FieldVisitor;
class Label;
class Slider;
}  // namespace engine

// Covers the screen while the game loads: the bar follows
// UpdateLoadingViewProgress. A preload that failed puts a retry button on it.
class LoadingView : public Orlenta::UIView {
public:
    static inline const std::string ViewName = "LoadingView";
    // The localized texts of the view.
    static inline const std::string TitleKey = "ui_loading";
    static inline const std::string RetryKey = "ui_loading_retry";

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    void OnClose() override;
    void OnLanguageChange() override;

    // Handler of UpdateLoadingViewProgress (0...1).
    void OnUpdateProgress(float value);

    // Shows the retry button, labelled in `language`; a tap hides it and runs
    // `onRetry`.
    void ShowRetry(Orlenta::ELanguage language, std::function<void()> onRetry);
    void HideRetry();
    bool RetryShown() const;

    // The bar's value.
    float Progress() const;

    void Describe(engine::FieldVisitor& v);

private:
    // The labels in `language`, with its font.
    void SetTexts(Orlenta::ELanguage language);

    engine::Ref<engine::Slider> _progress;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Button> _btnRetry;
    engine::Ref<engine::Label> _retryLabel;
    std::function<void()> _onRetry;
};
