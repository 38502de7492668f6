/*
 * Feeds a RecyclingList on the same node with clones of a template and writes each cell's index
 * into its label. OnStart hides the template, registers this component as both sources and then
 * refills the list. Returned cells are deactivated and pooled, and GetObject empties the pool
 * before it clones again.
 */
#include "engine/ui/TemplateCellSource.h"

#include "engine/assets/NodeDocument.h"
#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace engine {

Node* TemplateCellSource::GetObject(int) {
    while (!_pool.empty()) {
        // A pooled cell may have been destroyed while it waited; its entry is dropped and the next
        // one tried.
        Node* n = _pool.back().Get();
        _pool.pop_back();
        if (n) {
            n->SetActive(true);
            return n;
        }
    }
    Node* tmpl = cellTemplate.Get();
    if (!tmpl || !GetNode()) return nullptr;
    std::string error;
    Node* n = NodeDocument::Clone(*tmpl, GetNode(), true, &error);
    if (n) {
        // Counts clones only, so reused cells keep their name and number.
        ++_made;
        n->SetName(tmpl->Name() + " " + std::to_string(_made));
    }
    return n;
}

void TemplateCellSource::ReturnObject(Node* cell) {
    if (!cell) return;
    cell->SetActive(false);
    _pool.emplace_back(cell);
}

void TemplateCellSource::ProvideData(Node* cell, int index) {
    Node* target = labelPath.empty() ? cell : cell->Find(labelPath);
    Label* label = target ? target->GetComponent<Label>() : nullptr;
    if (!label) return;
    std::string text = format;
    const std::string number = std::to_string(oneBased ? index + 1 : index);
    // The search resumes behind the inserted number. With oneBased, index 4 turns "{0}/{0}" into
    // "5/5".
    for (size_t pos = text.find("{0}"); pos != std::string::npos; pos = text.find("{0}", pos + number.size()))
        text.replace(pos, 3, number);
    label->SetText(std::move(text));
}

void TemplateCellSource::OnStart() {
    if (Node* t = cellTemplate.Get(); t && t->ActiveSelf()) t->SetActive(false);
    if (auto* list = GetNode() ? GetNode()->GetComponent<RecyclingList>() : nullptr) {
        // Both sources must be set before RefillCells, which needs them to fill the list.
        list->SetObjectSource(this, this);
        list->SetDataSource(this, this);
        list->RefillCells();
    }
}

void TemplateCellSource::Describe(FieldVisitor& v) {
    v.Field("cellTemplate", cellTemplate);
    v.Field("labelPath", labelPath);
    v.Field("format", format);
    v.Field("oneBased", oneBased);
}

}  // namespace engine
