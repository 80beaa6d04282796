/*
 * Draws each template and sprite under a path prefix into a labelled cell, then pastes the cells
 * into one grid. A template is activated, the session runs for a moment, and the result is
 * captured either as a model through a portrait view or as an interface cropped from the screen.
 * Cropped interfaces and sprites share the same last step, which fits a texture into a cell. All
 * captures go through the session's renderer.
 */
#include "drive/ContactSheet.h"

#include "drive/Staging.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "platform/gl/GlRenderer.h"

namespace Zentoria::Drive {

namespace {

constexpr float SheetSide = 1800.0f;
constexpr int MinCell = 200;
constexpr int MaxCell = 640;
constexpr int Gap = 4;
constexpr float LabelHeight = 26.0f;
constexpr float LabelFontSize = 19.0f;

constexpr Color Backdrop = Color::Hex(0x93a3b3);
constexpr Color Ink = Color::Hex(0x232842);

constexpr Vec3 FarFromTheStage{3000.0f, 0.0f, 3000.0f};
/// Long enough for an effect to unfold, and for a popup to scale in.
constexpr double ModelSeconds = 0.12;
constexpr double InterfaceSeconds = 0.6;

/// What the canvases of one tree show.
DrawList InterfaceOf(const Node& root) {
    const std::span<Canvas* const> sorted = Interface::SortedCanvases();
    // Copied, since the loop below switches canvases off, which could change the list that the
    // span views. All of them are switched on again after the drawing.
    std::vector<Canvas*> others(sorted.begin(), sorted.end());
    std::erase_if(others, [&root](const Canvas* canvas) { return canvas->GetNode().IsWithin(root); });
    for (Canvas* canvas : others) {
        canvas->SetEnabled(false);
    }
    DrawList list;
    Interface::Draw(list);
    for (Canvas* canvas : others) {
        canvas->SetEnabled(true);
    }
    return list;
}

DrawQueue EmptyView(glm::ivec2 size) {
    DrawQueue view;
    view.Begin({.size = size, .clearColor = Backdrop});
    return view;
}

/// The pixels that its graphics cover, with a little room around them.
Rect CoveredArea(const Node& root) {
    constexpr float room = 16.0f;
    const Vec2 screen(Screen::Size());
    // Starts inside out, with its minimum at the screen's far corner and its maximum at zero, so
    // the first visible graphic sets both. If there is none, the width stays negative and the
    // whole screen is returned.
    Rect area{screen, {}};
    for (const Graphic* graphic : root.GetAllInChildren<Graphic>()) {
        if (Interface::IsVisible(graphic->GetNode())) {
            const Rect covered = Interface::VisibleScreenRect(graphic->GetNode());
            area = {glm::min(area.min, covered.min), glm::max(area.max, covered.max)};
        }
    }
    return area.Width() > 0.0f ? Rect{glm::max(area.min - room, 0.0f), glm::min(area.max + room, screen)}
                               : Rect{{}, screen};
}

/// Level with the model's origin, or with its lowest point when that is lower.
void AddGround(DrawQueue& view, const Node& holder) {
    constexpr float clearance = 0.01f;
    const Viewpoint& viewpoint = view.GetViewpoint();
    float height = holder.Position().y;
    for (const DrawQueue::Element& piece : view.Pieces()) {
        // The pieces' matrices are relative to the viewpoint, so its height is added back. With
        // the origin at 0 and a part reaching down to -0.3, the ground lies at -0.31. The model
        // must already be in the view, as its pieces are read here.
        height = std::min(height, piece.mesh->GetBounds().Transformed(piece.matrix).min.y + viewpoint.position.y);
    }
    const Vec3 center = Math::Flat(viewpoint.position) + Math::Up * (height - clearance);
    view.AddMesh(*Mesh::Quad(), Math::Compose(center, Math::Euler(90, 0, 0), Vec3(4.0f * viewpoint.farClip)),
                 {.color = Backdrop});
}

}  // namespace

// Labels leave out everything up to the last slash of the prefix: "ui/icons/Sw" gives a length of
// 9. Without a slash, `npos` + 1 wraps to 0 and the whole path is shown.
ContactSheet::ContactSheet(Session& session, std::string_view prefix)
    : _session(session),
      _templates(Resources::Paths<Template>(prefix)),
      _sprites(Resources::Paths<Sprite>(prefix)),
      _sharedFolderLength(prefix.rfind('/') + 1) {
    // Thrown before the cell size is worked out, which would divide by zero.
    if (Count() == 0) {
        throw CommandError("no template or sprite has a path that starts with \"{}\"", prefix);
    }
    const int largest = _templates.empty() ? MinCell : MaxCell;
    // Ten entries make four columns and cells of 450 pixels; a hundred would give 180, which is
    // raised to 200. With sprites alone both limits are 200, so their cells always have that size.
    _cell = glm::ivec2(std::clamp(Math::Truncate(SheetSide / std::ceil(std::sqrt(Count()))), MinCell, largest));
}

Bitmap ContactSheet::Draw(std::optional<double> seconds) {
    std::vector<Bitmap> cells;
    cells.reserve(_templates.size() + _sprites.size());
    for (const std::string& path : _templates) {
        cells.push_back(DrawTemplate(path, seconds));
    }
    for (const std::string& path : _sprites) {
        if (const SpritePtr sprite = Sprite::Load(path)) {
            const Vec2 size(sprite->GetTexture()->Size());
            // Tall sprites shrink to the height above the label, and small ones are not enlarged.
            // In a cell of 200 the room is 165, and the spare pixel keeps rounding from making the
            // cell taller.
            const float room = static_cast<float>(_cell.y - 2 * Gap - 1) - LabelHeight;
            cells.push_back(DrawPicture(*sprite->GetTexture(), size * std::min(room / size.y, 1.0f), path));
        }
    }

    // Cells differ in height, so the rows are laid out first, from the top.
    const int columns = Math::CeilToInt(std::sqrt(Count()));
    // The last entry ends up as the height of the sheet. Rows whose tallest cells are 200 and 300
    // give 4, 208 and 512.
    std::vector<int> rowTops{Gap};
    for (std::size_t first = 0; first < cells.size(); first += columns) {
        const auto row = std::span(cells).subspan(first, std::min<std::size_t>(columns, cells.size() - first));
        rowTops.push_back(rowTops.back() + std::ranges::max_element(row, {}, &Bitmap::Height)->Height() + Gap);
    }
    Bitmap sheet(columns * (_cell.x + Gap) + Gap, rowTops.back(), Ink);
    for (int index = 0; index < std::ssize(cells); ++index) {
        // Rows are measured from the top but pasted from the bottom edge: the 300 high cell at 208
        // on a sheet of 512 lands at 512 - 208 - 300 = 4.
        sheet.Paste(cells[index], Gap + index % columns * (_cell.x + Gap),
                    sheet.Height() - rowTops[index / columns] - cells[index].Height());
    }
    return sheet;
}

Bitmap ContactSheet::DrawTemplate(const std::string& path, std::optional<double> seconds) {
    const Ref<Node> holder = Staging::Prepare(*Template::Load(path), {});
    const bool isInterface = Staging::IsInterface(*holder);
    if (!isInterface) {
        holder->SetPosition(FarFromTheStage);
    }
    // Done before the activation, so that these components are already off when the tree comes to
    // life.
    for (BehaviourBase* behaviour : holder->GetAllInChildren<BehaviourBase>(Node::Search::IncludeInactive)) {
        behaviour->SetEnabled(false);
    }
    // The game goes on while the session runs, and a change of scene must not take the holder with
    // it.
    holder->KeepAcrossScenes();
    holder->SetActive(true);
    _session.RunSeconds(seconds.value_or(isInterface ? InterfaceSeconds : ModelSeconds));

    Bitmap cell = isInterface ? DrawInterface(*holder, path) : DrawModel(*holder, path);
    holder->SetActive(false);
    holder->Destroy();
    return cell;
}

Bitmap ContactSheet::DrawModel(const Node& holder, std::string_view path) {
    DrawQueue::Setup setup = Portrait::Frame(holder, {.yaw = -30.0f, .pitch = 28.0f, .zoom = 0.8f, .size = _cell.x});
    // Takes the stage's current lighting but keeps the direction from which the portrait is lit.
    const Vec3 sunDirection = setup.lighting.sunDirection;
    setup.lighting = Lighting::Current();
    setup.lighting.sunDirection = sunDirection;
    // Set before the far plane is doubled, as it is taken from the old value: a far plane of 10
    // gives a range from -10 to 20.
    setup.viewpoint.nearClip = -setup.viewpoint.farClip;
    setup.viewpoint.farClip *= 2.0f;
    setup.clearColor = Backdrop;
    setup.outlineWidth = std::max(static_cast<float>(_cell.x) / 140.0f, 2.0f);
    setup.isIcon = false;

    DrawQueue view;
    view.Begin(setup);
    Portrait::Draw(holder, view);
    AddGround(view, holder);
    view.End();
    DrawList list = InterfaceOf(holder);
    AddLabel(list, path);
    return _session.Graphics().Capture(view, list);
}

Bitmap ContactSheet::DrawInterface(const Node& holder, std::string_view path) {
    const Bitmap screen = _session.Graphics().Capture(EmptyView(Screen::Size()), InterfaceOf(holder));
    const Rect area = CoveredArea(holder);
    Bitmap cropped(Math::CeilToInt(area.Width()), Math::CeilToInt(area.Height()));
    // The negative offset moves the area's corner to the origin of the smaller bitmap, and the
    // rest of the screen falls outside.
    cropped.Paste(screen, -Math::Truncate(area.min.x), -Math::Truncate(area.min.y));
    const Vec2 size(cropped.Size());
    return DrawPicture(*Texture::FromBitmap(std::move(cropped)), size, path);
}

Bitmap ContactSheet::DrawPicture(const Texture& texture, Vec2 maxSize, std::string_view path) {
    // Only the width limits the size here, and the cell grows in height if needed. In a cell of
    // 640, a picture of 1264 by 800 becomes 632 by 400, while one of 632 by 1000 makes the cell
    // 1034 high.
    const Vec2 size = maxSize * std::min(static_cast<float>(_cell.x - 2 * Gap) / maxSize.x, 1.0f);
    const glm::ivec2 cell(_cell.x, std::max(Math::CeilToInt(size.y + LabelHeight) + 2 * Gap, _cell.y));
    // Centred in the part above the label and rounded to whole pixels: 400 high in a cell of 640
    // starts at (640 - 400 + 26) / 2 = 133.
    const Vec2 corner = glm::round((Vec2(cell) - size + Vec2(0.0f, LabelHeight)) / 2.0f);

    DrawList list;
    list.AddRect({corner, corner + size}, &texture, Color::White());
    AddLabel(list, path);
    return _session.Graphics().Capture(EmptyView(cell), list);
}

void ContactSheet::AddLabel(DrawList& list, std::string_view path) const {
    std::vector<const Glyph*> glyphs;
    float ems = 0.0f;
    for (std::string_view rest = path.substr(_sharedFolderLength); !rest.empty();) {
        ems += glyphs.emplace_back(&Font::Current().GetGlyph(Strings::PopCodePoint(rest)))->advance;
    }
    const auto width = static_cast<float>(_cell.x);
    // The first pass has summed the advances in ems, so a long name shrinks to fit: 12 ems in a
    // cell of 200 give a size of 16 instead of 19.
    const float fontSize = std::min(LabelFontSize, (width - 2 * Gap) / ems);
    Vec2 pen = Vec2(width - ems * fontSize, LabelHeight - Font::Current().GetMetrics().capHeight * fontSize) / 2.0f;

    list.BeginCanvas(DrawList::Space::Screen, Mat4(1.0f));
    list.AddRect({{}, {width, LabelHeight}}, nullptr, Ink.WithAlpha(0.85f));
    for (const Glyph* glyph : glyphs) {
        list.AddGlyph(*glyph, pen, fontSize, Color::White());
        pen.x += glyph->advance * fontSize;
    }
}

}  // namespace Zentoria::Drive
