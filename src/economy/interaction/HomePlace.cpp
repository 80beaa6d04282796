/*
 * Ties the circle's trigger to the rest of the game: Init keeps the owner's callbacks and hooks
 * the two handlers below into the interaction place. Entering adds the quest pass for empty cargo
 * and turns the ring green, and leaving takes both back, so the two handlers must stay a pair.
 */
#include "economy/interaction/HomePlace.h"

#include "economy/interaction/InteractionPlace.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/quests/QuestManager.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/pools/EffectPoolManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::Interaction {

void HomePlace::Init(Callback<> onEnter, Callback<> onExit) {
    _onPlayerEnter = std::move(onEnter);
    _onPlayerExit = std::move(onExit);
    _interactionPlace->Init({this, &HomePlace::OnEnter}, {this, &HomePlace::OnExit});
}

void HomePlace::Release() {
    _onPlayerEnter = nullptr;
    _onPlayerExit = nullptr;
    _interactionPlace->Release();
}

float HomePlace::Range() const {
    return _interactionPlace->GetNode().LocalScale().x;
}

void HomePlace::SetRange(float range) {
    _interactionPlace->GetNode().SetLocalScale(range);
}

void HomePlace::OnEnter() {
    // The player is told first, so EnterHome has run before the owner's callback does.
    Player::Instance()->EnterHome(*_tf_HomeChest);
    QuestManager::AddFreePassCondition(E_GlobalEventType::EmptyCargo);
    _rangeLine->SetColor(SO_ConfigData::Instance().Color_GreenHomePlace);
    _onPlayerEnter();
    EffectPoolManager::DestroyPools(E_PoolType::Enemy);
}

void HomePlace::OnExit() {
    QuestManager::RemoveFreePassCondition(E_GlobalEventType::EmptyCargo);
    _rangeLine->SetColor(Color::White());
    _onPlayerExit();
}

}  // namespace Zentoria::ArcadeWorld::Interaction
