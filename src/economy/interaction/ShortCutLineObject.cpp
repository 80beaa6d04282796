/*
 * Fixes both ends of a jump at the moment it starts: the entry position is projected onto the
 * start line, and the same fraction is taken along the end line.
 */
#include "economy/interaction/ShortCutLineObject.h"

#include "data/statics/SoundData.h"
#include "economy/interaction/IShortCutUsable.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ArcadeWorld::Interaction {

namespace {

constexpr float JumpVolume = 0.3f;

}  // namespace

void ShortCutLineObject::OnStartShortCutMove(IShortCutUsable& target) {
    _startPoint = target.CurPosition();
    _endPoint = GetEndPos(_startPoint);
    SoundManager::PlaySfx(SoundData::Jump, JumpVolume);
}

Vec3 ShortCutLineObject::GetEndPos(Vec3 enteringPlayerPos) const {
    if (!_tf_StartPoint_A || !_tf_StartPoint_B || !_tf_EndPoint_A || !_tf_EndPoint_B) {
        Log::Error("[ShortCutLineObject.GetEndPos] 필요한 Transform 이 누락되어 있습니다!");
        return Math::Zero;
    }
    const Vec3 start = _tf_StartPoint_A->Position();
    const Vec3 line = _tf_StartPoint_B->Position() - start;
    const float along = Math::IsZero(line) ? 0.0f : Math::Dot(enteringPlayerPos - start, line) / Math::SqrLength(line);
    return Math::Lerp(_tf_EndPoint_A->Position(), _tf_EndPoint_B->Position(), along);
}

}  // namespace Zentoria::ArcadeWorld::Interaction
