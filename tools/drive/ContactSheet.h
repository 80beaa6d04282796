#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/Session.h"

namespace Zentoria::Drive {

/// A labelled grid of the templates and sprites whose paths start alike. Each template is brought to life for a
/// moment, far from the stage and with the game's own components switched off, so the game runs on meanwhile.
class ContactSheet {
public:
    /// Throws `CommandError` when no path starts so.
    ContactSheet(Session& session, std::string_view prefix);

    int Count() const { return static_cast<int>(_templates.size() + _sprites.size()); }
    /// Templates are shown that long after their activation; by default, effects at their height and popups open.
    Bitmap Draw(std::optional<double> seconds);

private:
    Bitmap DrawTemplate(const std::string& path, std::optional<double> seconds);
    Bitmap DrawModel(const Node& holder, std::string_view path);
    Bitmap DrawInterface(const Node& holder, std::string_view path);
    /// The texture, as large as fits the cell up to `maxSize`.
    Bitmap DrawPicture(const Texture& texture, Vec2 maxSize, std::string_view path);
    void AddLabel(DrawList& list, std::string_view path) const;

    Session& _session;
    std::vector<std::string> _templates;
    std::vector<std::string> _sprites;
    std::size_t _sharedFolderLength;  ///< What labels leave out.
    glm::ivec2 _cell;
};

}  // namespace Zentoria::Drive
