/*
 * Builds the quads for sprites and plain textures in UI rectangles. An Image gets its sprite from
 * code or, in OnCreate, from the atlas and sprite names it holds; PopulateMesh then turns the
 * sprite, the type and the fill settings into one quad, up to nine for a sliced sprite, or a flat
 * colour without a sprite. Setters that change the look mark the vertices dirty so that the mesh
 * is built again. RawImage follows the same path with a whole texture and a uv rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIAssets.h"

namespace engine {

// The numbers follow the order of the enumerators, so a new type needs an entry here with its own
// value.
const EnumInfo& EnumInfoOf(ImageType) {
    static constexpr EnumEntry names[] = {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}};
    static constexpr EnumInfo info{names};
    return info;
}

const EnumInfo& EnumInfoOf(FillMethod) {
    static constexpr EnumEntry names[] = {{"Horizontal", 0}, {"Vertical", 1}};
    static constexpr EnumInfo info{names};
    return info;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
}

// The names are kept beside the sprite, since Describe hands out the names and not the sprite.
void Image::SetSprite(const std::string& atlasAddress, const std::string& spriteName) {
    _atlas = atlasAddress;
    _spriteName = spriteName;
    SetSprite(UIAssets::LoadSprite(atlasAddress, spriteName));
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so asking for 1.5 on a full bar changes nothing.
    amount = Clamp01(amount);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

Vec2 Image::NativeSize() const {
    if (!_sprite) return {};
    // Pixels become canvas units: with a default of 100, a sprite 200 pixels wide at 200 pixels
    // per unit is 100 units wide.
    const float k = Sprite::kDefaultPixelsPerUnit / _sprite->PixelsPerUnit();
    return {_sprite->Rect().w * k, _sprite->Rect().h * k};
}

void Image::SetNativeSize() {
    // Without a sprite the rectangle keeps its size rather than shrinking to 0.
    if (auto* rt = Rect(); rt && _sprite) rt->SetSize(NativeSize());
}

Texture* Image::MainTexture() const {
    return _sprite ? _sprite->GetTexture().get() : nullptr;
}

void Image::OnCreate() {
    // A sprite already set by code wins over the names.
    if (!_sprite && !_atlas.empty() && !_spriteName.empty())
        _sprite = UIAssets::LoadSprite(_atlas, _spriteName);
    SetVerticesDirty();
}

namespace {
// Shrinks one side of the rectangle to the sprite's proportions and shares out the spare room by
// the pivot. A square sprite in a 200 by 100 rectangle becomes 100 by 100, moved right by 50 with
// a pivot of 0.5. An empty side on either returns the rectangle unchanged, which avoids dividing
// by 0.
UIRect FitAspect(const UIRect& r, Vec2 native, Vec2 pivot) {
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float want = native.x / native.y;
    UIRect out = r;
    if (r.width / r.height > want) {
        out.width = r.height * want;
        out.x = r.x + (r.width - out.width) * pivot.x;
    } else {
        out.height = r.width / want;
        out.y = r.y + (r.height - out.height) * pivot.y;
    }
    return out;
}
}  // namespace

void Image::PopulateMesh(UIMesh& mesh, const UIRect& rect) {
    if (!_sprite) {
        // A bar without a sprite is still cut by the fill amount, as a flat quad.
        if (type == ImageType::Filled) {
            UIRect r = rect;
            if (fillMethod == FillMethod::Horizontal) {
                r.width *= _fillAmount;
                if (fillOrigin == 1) r.x = rect.x + rect.width - r.width;
            } else {
                r.height *= _fillAmount;
                if (fillOrigin == 1) r.y = rect.y + rect.height - r.height;
            }
            if (r.width > 0 && r.height > 0)
                mesh.AddQuad(r.x, r.y, r.x + r.width, r.y + r.height, 0, 0, 1, 1);
            return;
        }
        Graphic::PopulateMesh(mesh, rect);
        return;
    }
    float u0, v0, u1, v1;
    _sprite->UV(u0, v0, u1, v1);
    Vec2 pivot{0.5f, 0.5f};
    if (auto* rt = Rect()) pivot = rt->Pivot();
    const SpriteBorder& b = _sprite->Border();
    // A sprite without borders falls through to the single quad below.
    if (type == ImageType::Sliced && b.IsSliced()) {
        const Texture* tex = _sprite->GetTexture().get();
        const float tw = static_cast<float>(tex->Width()), th = static_cast<float>(tex->Height());
        // A 20 pixel border at 100 pixels per unit and a multiplier of 2 is 10 units wide. A
        // multiplier of 0 or less counts as 1.
        const float k = Sprite::kDefaultPixelsPerUnit / _sprite->PixelsPerUnit() /
                        (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
        float bl = b.left * k, br = b.right * k, bt = b.top * k, bb = b.bottom * k;
        // Borders larger than the rectangle shrink together.
        if (bl + br > rect.width && bl + br > 0) {
            // Borders of 30 and 10 in a width of 20 are halved to 15 and 5; the middle column then
            // has no width and is skipped below.
            const float s = rect.width / (bl + br);
            bl *= s, br *= s;
        }
        if (bt + bb > rect.height && bt + bb > 0) {
            const float s = rect.height / (bt + bb);
            bt *= s, bb *= s;
        }
        const float xs[4] = {rect.x, rect.x + bl, rect.x + rect.width - br, rect.x + rect.width};
        const float ys[4] = {rect.y, rect.y + bb, rect.y + rect.height - bt, rect.y + rect.height};
        // Texture coordinates use the border's own pixels, without k or the shrinking, so a
        // resized border still shows its whole part of the sprite.
        const float us[4] = {u0, u0 + b.left / tw, u1 - b.right / tw, u1};
        // v runs down the texture: the rectangle's bottom row is the sprite's last one.
        const float vs[4] = {v1, v1 - b.bottom / th, v0 + b.top / th, v0};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !fillCenter) continue;
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                // The first v belongs to the quad's top edge and the second to its bottom, hence j
                // + 1 before j.
                mesh.AddQuad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j + 1], us[i + 1], vs[j]);
            }
        return;
    }
    // The fit comes before the cut, so a filled sprite keeps its proportions and loses a part of
    // the fitted rectangle.
    UIRect r = preserveAspect ? FitAspect(rect, NativeSize(), pivot) : rect;
    if (type == ImageType::Filled) {
        if (fillMethod == FillMethod::Horizontal) {
            // The rectangle and the texture range are cut by the same share, so the sprite is
            // cropped and not squeezed. At 0.25 of a 200 unit width, 50 units show the first
            // quarter of the u range; from the right, x moves by 150 and the last quarter shows.
            const float w = r.width * _fillAmount, du = (u1 - u0) * _fillAmount;
            if (fillOrigin == 1) {
                r.x += r.width - w;
                u0 = u1 - du;
            } else {
                u1 = u0 + du;
            }
            r.width = w;
        } else {
            // v0 is the sprite's top: filling from the bottom keeps v1 and moves v0, filling from
            // the top does the reverse.
            const float h = r.height * _fillAmount, dv = (v1 - v0) * _fillAmount;
            if (fillOrigin == 1) {
                r.y += r.height - h;
                v1 = v0 + dv;
            } else {
                v0 = v1 - dv;
            }
            r.height = h;
        }
        if (r.width <= 0 || r.height <= 0) return;
    }
    mesh.AddQuad(r.x, r.y, r.x + r.width, r.y + r.height, u0, v0, u1, v1);
}

void Image::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v.Asset("atlas", _atlas, ".spriteatlas");
    v.Field("spriteName", _spriteName);
    v.Field("type", type);
    v.Field("preserveAspect", preserveAspect);
    v.Field("fillCenter", fillCenter);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", _fillAmount);
    v.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

// uvRect.y is the top edge's v, as AddQuad takes the top one first.
void RawImage::PopulateMesh(UIMesh& mesh, const UIRect& r) {
    mesh.AddQuad(r.x, r.y, r.x + r.width, r.y + r.height, uvRect.x, uvRect.y, uvRect.x + uvRect.width,
                 uvRect.y + uvRect.height);
}

void RawImage::OnCreate() {
    // Loads the named file only if code has not already given a texture.
    if (!texture && !_image.empty()) texture = UIAssets::LoadTexture(_image);
    SetVerticesDirty();
}

void RawImage::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v.Asset("image", _image);
    // The uv rectangle goes out as four separate numbers.
    v.Field("uvX", uvRect.x);
    v.Field("uvY", uvRect.y);
    v.Field("uvWidth", uvRect.width);
    v.Field("uvHeight", uvRect.height);
}

}  // namespace engine
