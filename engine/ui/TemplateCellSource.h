#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingList.h"

namespace engine {

class FieldVisitor;

// A ready-made source for a RecyclingList on the same node: cells are clones
// of `cellTemplate` (a node kept inactive), recycled through a small pool,
// and the Label at `labelPath` below each cell shows `format` with "{0}"
// replaced by the index (1-based when oneBased). For simple lists and
// galleries; screens with real data bring their own sources.
class TemplateCellSource : public Component, public ICellObjectSource, public ICellDataSource {
public:
    Ref<Node> cellTemplate;
    std::string labelPath;
    std::string format = "{0}";
    bool oneBased = true;

    Node* GetObject(int index) override;
    void ReturnObject(Node* cell) override;
    void ProvideData(Node* cell, int index) override;

    // Pooled cells waiting for reuse, and cells made in all.
    size_t PooledCount() const { return _pool.size(); }
    int MadeCount() const { return _made; }

    void OnStart() override;
    void Describe(FieldVisitor& v);

private:
    std::vector<Ref<Node>> _pool;
    int _made = 0;
};

}  // namespace engine
