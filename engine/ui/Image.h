#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;
class Texture;
struct EnumInfo;

enum class ImageType : uint8_t {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // nine-slice: the sprite's borders keep their size, the middle stretches
    Filled,  // a part of the sprite, cut by fillAmount (bars)
};
const EnumInfo& EnumInfoOf(ImageType);

enum class FillMethod : uint8_t { Horizontal, Vertical };
const EnumInfo& EnumInfoOf(FillMethod);

// A sprite in a UI rectangle (a flat colour without one). In documents the
// sprite is named by its atlas's address and its name; code may set
// `sprite` directly with SetSprite.
class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // Simple and Filled: fit the sprite's shape inside the rectangle
    bool fillCenter = true;       // Sliced: draw the middle
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: from the left / bottom, 1: from the right / top
    // Sliced: border size in canvas units = border pixels * 100 / pixels per unit / this.
    float pixelsPerUnitMultiplier = 1;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Loads the sprite through UIAssets (the fields of documents).
    void SetSprite(const std::string& atlasAddress, const std::string& spriteName);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    // The sprite's size in canvas units (0, 0 without one).
    Vec2 NativeSize() const;

    void PopulateMesh(UIMesh& mesh, const UIRect& rect) override;
    Texture* MainTexture() const override;
    void OnCreate() override;
    void Describe(FieldVisitor& v);

private:
    std::shared_ptr<Sprite> _sprite;
    std::string _atlas;
    std::string _spriteName;
    float _fillAmount = 1;
};

// A whole texture (or a part of it, by uvRect) in a UI rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // x, y, width, height in texture coordinates, y from the top.
    UIRect uvRect{0, 0, 1, 1};

    void SetTexture(std::shared_ptr<Texture> t) {
        texture = std::move(t);
        SetVerticesDirty();
    }
    void PopulateMesh(UIMesh& mesh, const UIRect& rect) override;
    Texture* MainTexture() const override { return texture.get(); }
    void OnCreate() override;
    void Describe(FieldVisitor& v);

private:
    std::string _image;  // documents: the image file's address
};

}  // namespace engine
