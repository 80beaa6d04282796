#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/render/Bitmap.h"

namespace Engine {

class Template;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// How a model is posed for its picture. It is always framed to fit.
struct IconView {
    float yaw = -25.0f;   ///< 0 looks the model in the face (its +z side); positive turns it to its right.
    float pitch = 18.0f;  ///< How far the camera looks down on it.
    float roll = 0.0f;    ///< Tilts the picture clockwise: 45 lays a sword on the diagonal.
    float zoom = 1.0f;    ///< Above 1 crops.
    Vec2 shift;           ///< Moves the centre of the crop, in halves of the model's extent: (0, 0.5) for a portrait.
    int size = 192;       ///< Pixels a side.
};

/// Where a texture lies in the shared atlas.
struct AtlasPlace {
    int page = 0;
    Rect uv;
};

/// A picture of known size and the recipe for its pixels. The recipe runs only when the picture is first shown on a
/// real screen, so a headless run never pays for it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Painter = std::function<Bitmap()>;
    struct Svg {
        std::string text;
    };
    struct Model {
        std::function<std::shared_ptr<Template>()> load;
        IconView view;
    };
    struct Target {};
    using Source = std::variant<Painter, Svg, Model, Target>;

    Texture(glm::ivec2 size, Source source) : _size(size), _source(std::move(source)) {}

    /// The painter must give an image of this size.
    static TexturePtr FromPainter(int width, int height, Painter paint);
    static TexturePtr FromBitmap(Bitmap image);
    static TexturePtr FromSvg(std::string text, int width, int height);
    /// The template's meshes, outlined, on a transparent background. None of its callbacks run.
    static TexturePtr FromModel(std::shared_ptr<Template> model, const IconView& view = {});
    /// For a camera to draw into (`Camera::SetTarget`).
    static TexturePtr MakeTarget(int width, int height);

    glm::ivec2 Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    const Source& GetSource() const { return _source; }

    /// Joins the atlas for good at the first call. None for a camera's target and for what is too big.
    const std::optional<AtlasPlace>& PlaceInAtlas() const {
        if (!_placed) {
            JoinAtlas();
        }
        return _place;
    }

private:
    void JoinAtlas() const;

    glm::ivec2 _size;
    Source _source;
    mutable std::optional<AtlasPlace> _place;
    mutable bool _placed = false;
};

}  // namespace Engine
