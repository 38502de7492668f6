#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/task/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Orlenta {

// Sizes a frame (`_target`) to the preferred size of a label plus padding,
// within limits, whenever the label is laid out anew. A text that fits in
// the minimum width is centred; a longer one is justified.
class UITextBoxAutoSize : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _target;
    engine::Ref<engine::Label> _Text;
    int32_t _padding = 0;
    int32_t _minWidth = 0;
    int32_t _maxWidth = 0;
    int32_t _minHeight = 0;
    int32_t _maxHeight = 0;

    // Waits one frame, then sizes the target (started without waiting for it).
    engine::Routine ReSizeTarget();

    void OnCreate() override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v);

private:
    void OnTextRendered();
    engine::Ref<engine::Label> _listened;
    int _listener = 0;
};

}  // namespace Orlenta
