/*
 * Turns icon names into sprites and sprites into images. Registration hands over loaders rather
 * than sprites, and it has to happen before an icon is first looked up. `IconSprite` resolves a
 * name or falls back to a blank, `Icon` passes the result to `Picture`, and the light effects are
 * tinted pictures, one of them with a component that turns it.
 */
#include "content/kit/ui/Icons.h"

#include "content/kit/ui/Skin.h"
#include "engine/core/Resources.h"
#include "foundation/ui/UISimpleRotation.h"
#include "foundation/ui/UISimpleScaler.h"

namespace Zentoria::Content::kit {

namespace {

constexpr std::string_view FileFolder = "icons/";
constexpr std::string_view SpriteFolder = "Icons/";
constexpr Vec2 IconSize{64.0f, 64.0f};
/// Pixels to the unit: enough for an icon that is shown at twice its size.
constexpr float IconDensity = 2.5f;

}  // namespace

void RegisterIcons() {
    for (const std::string& file : Resources::Paths<TextAsset>(FileFolder)) {
        // "icons/coin" becomes "Icons/coin". The loader holds its own copy of the path because it
        // can outlive the loop variable.
        Sprite::Register(fmt::format("{}{}", SpriteFolder, file.substr(FileFolder.size())), [file]() -> SpritePtr {
            const auto svg = Resources::Load<TextAsset>(file);
            return svg ? Sprite::FromSvg(svg->text, IconSize, {}, IconDensity) : nullptr;
        });
    }
}

// The name is copied into a string, as the viewed text may be gone when the loader runs. An
// unknown icon is therefore reported then, not here.
void RegisterIconAs(std::string_view path, std::string_view icon) {
    // A copy shares the texture but takes its own name.
    Sprite::Register(path, [name = std::string(icon)] { return std::make_shared<Sprite>(*IconSprite(name)); });
}

SpritePtr IconSprite(std::string_view icon) {
    if (icon.empty()) {
        return skin::Blank();
    }
    // "coin" becomes "Icons/coin", while "Quest/Icon/Kill" is looked up as it is.
    const bool isPath = icon.find('/') != std::string_view::npos;
    if (SpritePtr sprite = Sprite::Load(fmt::format("{}{}", isPath ? "" : SpriteFolder, icon))) {
        return sprite;
    }
    Log::Error("There is no icon \"{}\"", icon);
    return skin::Blank();
}

Element<Image> Icon(Node& parent, std::string_view icon, float size) {
    const auto image = Picture(parent, IconSprite(icon)).Named("Icon").Size(size);
    image->SetPreservesAspect(true);
    return image;
}

Element<Image> Picture(Node& parent, SpritePtr sprite, Color tint) {
    const auto image = Make<Image>(parent, "Picture").Tinted(tint);
    // The type is chosen while `sprite` is still held, as the next line moves it away. The native
    // size in turn needs the sprite to be set.
    image->SetType(sprite && !sprite->Border().IsEmpty() ? Image::Type::Sliced : Image::Type::Simple);
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
    return image;
}

Element<Image> Halo(Node& parent, float size, Tone tone) {
    const Color light = palette::Lighter(ColorOf(tone), 0.3f);
    return Picture(parent, Sprite::Of(Sprite::Shape::Glow), light).Named("Halo").Size(size).At(Align::Center);
}

Element<Image> Sunburst(Node& parent, float size, Tone tone) {
    const Color light = palette::Lighter(ColorOf(tone), 0.3f);
    const auto rays = Picture(parent, skin::Sunburst(), light).Named("Sunburst").Size(size).At(Align::Center);
    rays.Add<UISimpleRotation>().SetRotationSpeed(-24.0f);
    return rays;
}

void Pulse(Node& piece, float largest) {
    auto& scaler = piece.Add<UISimpleScaler>();
    // Both ends are 0, so repeats join without a jump; the peak falls halfway.
    scaler._scaleCurve = Curve::Smooth({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    scaler._maxScale = largest;
    scaler._scalingDuration = 0.9f;
}

}  // namespace Zentoria::Content::kit
