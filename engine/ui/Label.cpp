/*
 * Lays out text and draws it as one textured quad. Setters and public fields only store values;
 * Refresh notices a change by comparing them with _laidOut, the request behind the current
 * _layout, and asks the text cache for a new layout. PopulateMesh then asks for the image of that
 * same request, so Refresh must have run first. The measuring and link methods use the same cache,
 * and links and height call Refresh themselves.
 */
#include "engine/ui/Label.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextImage.h"
#include "engine/ui/UIAssets.h"

namespace engine {

const EnumInfo& EnumInfoOf(HAlign) {
    static constexpr EnumEntry names[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}, {"Justified", 3}};
    static constexpr EnumInfo info{names};
    return info;
}

const EnumInfo& EnumInfoOf(VAlign) {
    static constexpr EnumEntry names[] = {{"Top", 0}, {"Middle", 1}, {"Bottom", 2}};
    static constexpr EnumInfo info{names};
    return info;
}

Label::Label() {
    raycastTarget = false;
}

// Nothing is marked dirty here; Refresh finds the difference.
void Label::SetText(std::string text) {
    _text = std::move(text);
}

void Label::SetFont(std::shared_ptr<FontSet> font) {
    _font = std::move(font);
}

void Label::SetFontAddress(const std::string& address) {
    _fontAddress = address;
    _font = UIAssets::LoadFontSet(address);
}

void Label::OnCreate() {
    // A font set by code is kept; without either, MakeRequest falls back to the default set.
    if (!_font && !_fontAddress.empty()) _font = UIAssets::LoadFontSet(_fontAddress);
}

TextCache& Label::Cache() const {
    return cache ? *cache : SharedTextCache();
}

TextRequest Label::MakeRequest(float boxWidth, float boxHeight, bool withText) const {
    TextRequest r;
    r.fonts = _font ? _font : UIAssets::DefaultFontSet();
    if (withText) r.text = _text;
    TextSettings& s = r.settings;
    s.fontSize = fontSize;
    // Alpha is fixed at 255, so fading a label by its alpha alone needs no new layout.
    s.color = {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), 255};
    s.bold = bold;
    s.italic = italic;
    s.horizontal = horizontalAlignment;
    s.vertical = verticalAlignment;
    s.wrap = wrap;
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    r.boxWidth = boxWidth;
    r.boxHeight = boxHeight;
    return r;
}

void Label::Refresh() {
    RectTransform* rt = Rect();
    // Without a transform the box is 0 by 0.
    const Vec2 size = rt ? rt->Size() : Vec2{};
    // Compared in place first: an unchanged label costs no copy of its text.
    if (_hasLayout && _laidOut.boxWidth == size.x && _laidOut.boxHeight == size.y && _laidOut.text == _text &&
        _laidOut.fonts == (_font ? _font : UIAssets::DefaultFontSet())) {
        // Only the settings are compared here, so the text is left out and the box size does not
        // matter.
        const TextRequest probe = MakeRequest(0, 0, /*withText=*/false);
        if (probe.settings == _laidOut.settings) return;
    }
    TextRequest req = MakeRequest(size.x, size.y);
    // Without fonts the layout is null, yet the request is still recorded, so the work is not
    // repeated until something changes.
    _layout = req.fonts ? Cache().Layout(req) : nullptr;
    // Moved only after the cache has used it.
    _laidOut = std::move(req);
    _hasLayout = true;
    ++_layouts;
    SetVerticesDirty();
    // Raised last: a handler that calls Layout gets the new one, as the nested Refresh finds
    // nothing changed.
    onBeforeDraw.Invoke();
}

std::shared_ptr<const TextLayout> Label::Layout() {
    Refresh();
    return _layout;
}

float Label::GetPreferredWidth() {
    // A separate request with a 0 by 0 box, which leaves _laidOut and the drawn layout alone.
    TextRequest req = MakeRequest(0, 0);
    if (!req.fonts) return 0;
    auto l = Cache().Layout(req);
    return l ? l->preferredWidth : 0;
}

float Label::GetPreferredHeight() {
    // Unlike the width, this comes from the layout at the rectangle's current size, so the width
    // should be settled before the vertical pass.
    auto l = Layout();
    return l ? l->preferredHeight : 0;
}

void Label::CalculateLayoutInputHorizontal() {
    _preferredWidth = GetPreferredWidth();
}

void Label::CalculateLayoutInputVertical() {
    _preferredHeight = GetPreferredHeight();
}

const TextLink* Label::LinkAtLocalPoint(Vec2 local) {
    auto l = Layout();
    RectTransform* rt = Rect();
    if (!l || !rt) return nullptr;
    const UIRect r = rt->Rect();
    // Turns a point with y up from the pivot into one with y down from the top left corner. In a
    // rectangle at (-50, -20) of 100 by 40, the point (0, 10) becomes (50, 10).
    return l->LinkAt(local.x - r.x, r.y + r.height - local.y);
}

const TextLink* Label::LinkAtScreenPoint(Vec2 screen) {
    RectTransform* rt = Rect();
    Vec2 local;
    if (!rt || !rt->ScreenToLocal(screen, local)) return nullptr;
    return LinkAtLocalPoint(local);
}

void Label::PopulateMesh(UIMesh& mesh, const UIRect& rect) {
    if (!_layout) return;
    auto image = Cache().Image(_laidOut);
    if (!image || image->Empty()) {
        _image = image;
        return;
    }
    // The texture is made again only when the cache returns another image, or when the last
    // attempt left none.
    if (image != _image || !_texture) {
        _image = image;
        _texture = Texture::FromPixels(image->width, image->height, image->pixels, "label");
    }
    if (!_texture) return;
    // The image's offset counts from the rectangle's top left corner, one pixel to a unit. With
    // the rectangle at (-50, -20), 40 high, and an offset of (4, 3), the quad's left is -46 and
    // its top 17.
    const float x0 = rect.x + static_cast<float>(image->x);
    const float top = rect.y + rect.height - static_cast<float>(image->y);
    mesh.AddQuad(x0, top - static_cast<float>(image->height), x0 + static_cast<float>(image->width), top, 0,
                 0, 1, 1);
}

void Label::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v.Field("text", _text);
    // The address is described, not the loaded font; OnCreate loads from it.
    v.Asset("font", _fontAddress, ".fontset");
    v.Field("fontSize", fontSize);
    v.Field("horizontalAlignment", horizontalAlignment);
    v.Field("verticalAlignment", verticalAlignment);
    v.Field("wrap", wrap);
    v.Field("richText", richText);
    v.Field("bold", bold);
    v.Field("italic", italic);
    v.Field("lineSpacing", lineSpacing);
}

}  // namespace engine
