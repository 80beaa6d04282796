/*
 * Renders the shadow casters' depth from the sun's direction and hands the result to the programs
 * that shade the scene. Draw sets the strength, lets Aim fit the projection to the visible ground,
 * and fills the map; Apply then passes the same matrix, strength and texel size on. Draw therefore
 * has to come before Apply in a frame.
 */
#include "platform/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

using namespace Engine;

namespace {

constexpr int MapSize = 2048;
/// How far from the camera there are shadows.
constexpr float MaxDistance = 90.0f;
/// The heights between which all that is in view receives them; the ground is at 0.
constexpr float LowestReceiver = -1.0f;
constexpr float HighestReceiver = 3.0f;
/// The covered width grows by this factor at a time, so that the shadows' edges hold still.
constexpr float SizeStep = 1.15f;

}  // namespace

ShadowMap::ShadowMap() : _depth(Gl::MakeTexture(GL_DEPTH_COMPONENT16, glm::ivec2(MapSize), GL_LINEAR)) {
    // With a compare mode set, a lookup returns the result of a depth comparison instead of the
    // depth, and linear filtering blends neighbouring results. The call acts on the bound texture,
    // so it has to follow MakeTexture directly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    Gl::CheckFramebuffer();
}

void ShadowMap::Draw(const DrawQueue& queue, PieceBatch& batch) {
    // Without casters or strength the map keeps its old contents. Apply still hands over the
    // strength of 0.
    _strength = queue.Shadows().triangles > 0 ? queue.GetSetup().lighting.shadowStrength : 0.0f;
    if (_strength <= 0.0f) {
        return;
    }
    Aim(queue);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, MapSize, MapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The offset pushes the stored depths away from the sun, so that lit surfaces do not shadow
    // themselves through rounding. It is switched off again for the passes that follow.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
    _program.Use();
    _program.Set("uToShadow", _toMap);
    batch.Draw(queue, queue.Shadows());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Apply(const Gl::Program& program) const {
    Gl::Bind(Gl::Unit::ShadowMap, _depth);
    program.Set("uToShadow", _toMap);
    program.Set("uShadow", Vec4(_strength, 1.0f / MapSize, _texelSize, 0.0f));
}

void ShadowMap::Aim(const DrawQueue& queue) {
    const Viewpoint& viewpoint = queue.GetViewpoint();
    // The conjugate of a unit quaternion is its inverse, so this turns world space into the sun's
    // frame. It is a pure rotation, without any translation.
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(Math::LookRotation(queue.GetSetup().lighting.sunDirection)));
    const auto seenBySun = [&toSun](Vec3 world) { return Vec3(toSun * Vec4(world, 1.0f)); };

    Bounds covered;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec3 from = viewpoint.ViewportToWorld({corner, viewpoint.nearClip});
        const Vec3 to = viewpoint.ViewportToWorld({corner, std::min(viewpoint.farClip, MaxDistance)});
        for (const float height : {LowestReceiver, HighestReceiver}) {
            // The share of the way at which a view ray falls to this height: from 9 down to -1,
            // height 3 is reached at (3 - 9) / (-1 - 9) = 0.6. A ray that does not fall adds its
            // near end for the upper height and its far end for the lower one.
            const float along = to.y < from.y ? Math::InverseLerp(from.y, to.y, height) : height > 0.0f ? 0.0f : 1.0f;
            covered.Include(seenBySun(Math::Lerp(from, to, along)));
        }
    }

    const float needed = std::max({covered.Extents().x, covered.Extents().y, 1.0f}) * 1.02f;
    // Rounds up to a power of 1.15: a need of 10 gives 1.15^17, about 10.76. The spare 2 percent
    // above also covers the shift of up to one texel made below.
    const float half = std::pow(SizeStep, std::ceil(std::log(needed) / std::log(SizeStep)));
    _texelSize = 2.0f * half / MapSize;
    const Vec3 camera = seenBySun(viewpoint.position);
    // The centre snaps to whole texels before the camera is subtracted, so the grid stays fixed in
    // the world while the camera moves. With texels of 0.5, a centre at 3.7 becomes 3.5.
    const Vec2 center = glm::floor(Vec2(covered.Center()) / _texelSize) * _texelSize - Vec2(camera);
    const Bounds casters = queue.CasterBounds().Transformed(toSun);
    // The depth range comes from the casters and not from the view, so that one standing outside
    // the view can still throw its shadow in. One unit is spare at either end.
    _toMap = glm::ortho(center.x - half, center.x + half, center.y - half, center.y + half,
                        casters.min.z - camera.z - 1.0f, casters.max.z - camera.z + 1.0f) *
             toSun;
}

}  // namespace Platform
