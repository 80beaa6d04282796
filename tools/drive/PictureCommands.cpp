/*
 * Commands that save the current frame or a contact sheet as a PNG, or place a template in the
 * running game. Both picture commands end in one function that writes the file and reports its
 * name and size.
 */
#include <array>

#include <nlohmann/json.hpp>

#include "drive/ContactSheet.h"
#include "drive/Staging.h"
#include "engine/render/Camera.h"
#include "platform/ImageCodec.h"
#include "platform/gl/GlRenderer.h"

namespace Zentoria::Drive {

namespace {

void Save(Bitmap picture, std::string_view file, Json& answer) {
    answer["file"] = file;
    // Read before the picture is moved into the encoder.
    answer["size"] = {picture.Width(), picture.Height()};
    Platform::ImageCodec::SavePng(std::move(picture), file);
}

void Shot(Session& session, const Arguments& arguments, Json& answer) {
    Save(session.Graphics().Capture(session.GatherFrame()), arguments.Word(0), answer);
}

void Sheet(Session& session, const Arguments& arguments, Json& answer) {
    ContactSheet sheet(session, arguments.Word(0));
    answer["count"] = sheet.Count();
    Save(sheet.Draw(arguments.Count() > 2 ? std::optional(arguments.Seconds(2)) : std::nullopt), arguments.Word(1),
         answer);
}

/// For a scene without a camera: one that looks down on the point much as the game's does.
void AddCameraOver(Vec3 point) {
    constexpr float pitch = 50.0f;
    constexpr float distance = 22.0f;
    constexpr float fieldOfView = 40.0f;
    Node& node = Node::Create("StagingCamera");
    node.SetEulerAngles({pitch, 0.0f, 0.0f});
    // The rotation must be set first, as the camera backs away along its own view: about 16.9 up
    // and 14.1 back from the point.
    node.SetPosition(point - node.Forward() * distance);
    node.Add<Camera>().SetFieldOfView(fieldOfView);
}

void Spawn(Session& session, const Arguments& arguments, Json&) {
    // The table lets one to four words through, so two or three are refused here.
    if (arguments.Count() != 1 && arguments.Count() != 4) {
        throw CommandError("a position needs X, Y and Z");
    }
    const Vec3 position = arguments.Count() == 4 ? Vec3(arguments.Point(1), arguments.Number(3)) : Math::Zero;
    const TemplatePtr subject = Template::Load(arguments.Word(0));
    if (!subject) {
        throw CommandError("there is no template \"{}\"", arguments.Word(0));
    }
    Node& holder = Staging::Prepare(*subject, position);
    holder.KeepAcrossScenes();
    holder.SetActive(true);
    // Asked before any frame runs, so that the holder is not touched after the game has had a
    // chance to destroy it.
    const bool needsCamera = !Staging::IsInterface(holder);
    session.RunFrames();
    // Checked after the frames, so that a camera that came with the template counts.
    if (needsCamera && Camera::Main() == nullptr) {
        AddCameraOver(position);
    }
}

constexpr auto Commands = std::to_array<Command>({
    {"shot", "FILE", 1, 1, Shot},
    {"sheet", "PREFIX FILE [SECONDS]", 2, 3, Sheet},
    {"spawn", "PATH [X Y Z]", 1, 4, Spawn},
});

}  // namespace

std::span<const Command> PictureCommands() {
    return Commands;
}

}  // namespace Zentoria::Drive
