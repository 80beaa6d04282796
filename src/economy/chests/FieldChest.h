#pragma once

#include "economy/interaction/EdibleItemBase.h"

namespace Zentoria::Chest {

enum class E_ChestEatFailError { Unknown = -1, Error_FullSmithyChestSlot = 0, Error_AlreadyCarringChest = 1 };

/// A chest that the hunter can lift, if his hands are free and the store has room.
class FieldChest final : public EdibleItemBase {
public:
    /// A new chest of that kind, standing on `parent`. Null, with an error line, when it has no row or template.
    static FieldChest* Create(int chestID, Node& parent);

    FieldChest() { _itemType = E_EdibleItemType::FieldChest; }

    Event<E_ChestEatFailError> OnEatFailed;

    std::unique_ptr<EdibleItemParam> ItemParam() override { return std::make_unique<FieldChestParam>(_chestID, this); }
    bool CheckEdible() override;

    // Set by the template.
    int _chestID = -1;
    Ref<Node> _tf_ChestModel;

private:
    void EatTask() override {}
    void AfterEatTask() override {}
};

}  // namespace Zentoria::Chest
