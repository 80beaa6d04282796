#pragma once

#include <string>
#include <string_view>

#include "Zentoria.h"
#include "battle/E_AbilityType.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Zentoria::Drive {

class Session;
class Walker;

/// The bot's work on the screens. Whatever gives true has run frames.
class Hands {
public:
    Hands(Session& session, Walker& walker) : _session(session), _walker(walker) {}

    /// Taps the first button of that name that a finger can reach, and waits as long as a player would.
    bool Tap(std::string_view name);
    /// The same, after scrolling its list to it.
    bool ScrollToAndTap(std::string_view name);
    /// Taps the button that a guide arrow points at.
    bool FollowArrow();
    /// Takes one step out of whatever screen is open, keeping what it offers. False when none is.
    bool Dismiss();
    void DismissAll();
    /// The path of the button, for messages.
    const std::string& LastTapped() const { return _lastTapped; }

    // Errands that start and end on the main screen.
    void Train(E_AbilityType ability);
    void Draw();
    void UpgradeSmithy();
    void BuySlot();
    void LevelUpWeapon(int slot);
    /// Takes the levels back from the slot's weapon and puts a spare of that kind in its place.
    void Replace(int slot, int weaponId);
    void RecycleSpares();
    /// Takes the offer on the screen when its picture shows that kind, and watches its video to the end.
    bool TakeOffer(E_StackableItemType kind);

private:
    bool Tap(const Node& node);
    /// Puts the weapon on show into the first slot that it improves, or stores it.
    bool JudgeNewWeapon();

    Session& _session;
    Walker& _walker;
    std::string _lastTapped;
};

}  // namespace Zentoria::Drive
