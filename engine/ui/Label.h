#pragma once
#include <memory>
#include <string>

#include "engine/text/TextCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class FontSet;
class Texture;
struct TextImage;
struct EnumInfo;

// Names of the text alignments for documents.
const EnumInfo& EnumInfoOf(HAlign);
const EnumInfo& EnumInfoOf(VAlign);

// Text in a UI rectangle, laid out and drawn by engine/text: rich-text tags,
// alignment, wrapping at the rectangle's width, the font set's faces per
// script. The text colour is `color` (tags colour their spans); its alpha,
// the canvas groups' and the cross-fade's act on the drawn pixels, so fading
// a label never lays it out again.
//
// Layouts and pixels come from a TextCache keyed by everything that decides
// the look, so an unchanged label is neither shaped nor drawn again; the
// label lays its text out in the layout pass (every frame, drawn or not) and
// rasterises only when a frame is drawn.
class Label : public Graphic, public ILayoutElement {
public:
    Label();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const std::shared_ptr<FontSet>& Font() const { return _font; }
    void SetFont(std::shared_ptr<FontSet> font);
    // The font set of a document (loaded through UIAssets).
    void SetFontAddress(const std::string& address);

    float fontSize = 36;
    HAlign horizontalAlignment = HAlign::Left;
    VAlign verticalAlignment = VAlign::Top;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;
    // The cache used (null: the shared one).
    TextCache* cache = nullptr;

    // Raised when the text was laid out anew (text, style or width changed),
    // before it is drawn.
    UIEvent<> onBeforeDraw;

    // The layout of the current text and rectangle (laid out now if needed).
    std::shared_ptr<const TextLayout> Layout();
    // Width with nothing wrapped, and height at the rectangle's width.
    float GetPreferredWidth();
    float GetPreferredHeight();
    // The link under a screen point (reference pixels, y down), or null.
    const TextLink* LinkAtScreenPoint(Vec2 screen);
    // The link under a point of the rectangle's space, or null.
    const TextLink* LinkAtLocalPoint(Vec2 local);

    // ILayoutElement
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float PreferredWidth() const override { return _preferredWidth; }
    float PreferredHeight() const override { return _preferredHeight; }
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

    // Graphic
    void Refresh() override;
    void PopulateMesh(UIMesh& mesh, const UIRect& rect) override;
    Texture* MainTexture() const override { return _texture.get(); }
    // The colour is in the pixels; only its alpha multiplies them.
    Color DrawColor() const override { return {1, 1, 1, color.a}; }
    void OnCreate() override;
    void Describe(FieldVisitor& v);

    // Layouts made for this label (cache misses and hits both count once per change).
    int LayoutCount() const { return _layouts; }

private:
    TextRequest MakeRequest(float boxWidth, float boxHeight, bool withText = true) const;
    TextCache& Cache() const;
    std::string _text;
    std::string _fontAddress;
    std::shared_ptr<FontSet> _font;
    std::shared_ptr<const TextLayout> _layout;
    TextRequest _laidOut;  // what _layout was made for
    bool _hasLayout = false;
    std::shared_ptr<const TextImage> _image;
    std::shared_ptr<Texture> _texture;
    float _preferredWidth = 0, _preferredHeight = 0;
    int _layouts = 0;
};

}  // namespace engine
