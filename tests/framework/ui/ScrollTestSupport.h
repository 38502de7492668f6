/*
 * Provides two kinds of list item that record what the scroll list does to them, plus the type
 * registration and sample data they need. A test calls RegisterTypes before it clones templates,
 * fills a list from Texts and then reads the items' public fields.
 */
#pragma once
// Item classes for the scroll list tests (registered so their templates can
// be cloned) and a small data list of texts.
#include <any>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/assets/NodeDocument.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FrameworkRegistration.h"
#include "framework/ui/LoopScrollItem.h"
#include "framework/ui/ScrollDataList.h"
#include "framework/ui/UIScrollItem.h"

namespace scrolltest {

// Remembers the text it was given and the selections it heard.
class TextRow : public Orlenta::LoopScrollItem {
public:
    std::string shown;
    std::vector<int> selections;
    void UpdateData(const std::any& data) override {
        LoopScrollItem::UpdateData(data);
        // The pointer form of any_cast gives null for an empty value or another type, so wrong
        // data shows up as "?" instead of an exception.
        const auto* text = std::any_cast<std::string>(&data);
        shown = text ? *text : "?";
    }
    void OnSelect(int selected) override { selections.push_back(selected); }
    // Empties the text but keeps the selections, so the history survives when a row is cleared.
    void Clear() override {
        LoopScrollItem::Clear();
        shown.clear();
    }
};

class TextCell : public Orlenta::UIScrollItem {
public:
    std::string shown;
    // Not a valid index, so a test can tell that CheckSelect has not been called yet.
    int selected = -2;
    int inits = 0;
    void OnInit() override {
        UIScrollItem::OnInit();
        ++inits;
    }
    void CheckSelect(int index) override { selected = index; }
    void OnUpdateData(const Orlenta::ScrollDataListPtr& list, int index, const std::any&) override {
        // Reads the item through the list and index and ignores the separate data argument, so the
        // text shown depends on the index being right.
        const auto* text = std::any_cast<std::string>(&(*list)[index]);
        shown = text ? *text : "?";
    }
};

inline void RegisterTypes() {
    // A local static runs its initializer once per process, so any number of tests may call this
    // without adding the types twice. The loaders below are installed on each call.
    static const bool once = [] {
        auto& r = engine::TypeRegistry::Global();
        Orlenta::RegisterFrameworkTypes(r);
        r.Add<TextRow>("ScrollTestTextRow");
        r.Add<TextCell>("ScrollTestTextCell");
        return true;
    }();
    (void)once;
    engine::InstallNodeDocumentLoaders();
}

// Texts(2) holds "item 0" and "item 1"; a count of 0 gives an empty list.
inline Orlenta::ScrollDataListPtr Texts(int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back("item " + std::to_string(i));
    return Orlenta::MakeScrollData(items);
}

}  // namespace scrolltest
