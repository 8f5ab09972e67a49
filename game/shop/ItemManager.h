#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RichText.h"
#include "game/shop/Item.h"
#include "game/shop/ItemState.h"

namespace tiltstreak {

class ItemGroup;

/// One shop tile: shows its item locked, owned or equipped and buys or equips it when clicked.
/// Sits on a tile whose grandparent carries the ItemGroup; needs a Button, a CanvasGroup and an
/// Outline on the same object.
class ItemManager : public engine::Behaviour {
public:
    engine::Ref<ItemGroup> itemGroup;
    ItemRef item;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::RichText> text;
    engine::Ref<engine::RichText> categoryText;
    engine::Ref<engine::Outline> outline;
    ItemState itemState = ItemState::Locked;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::string non_equipped;
    std::string equipped;

    /// The tile's click: buys a locked item, equips an owned one.
    void Select();
    void ChangeItemState(ItemState state);
    /// Tells the player that the balance cannot pay for this item: the price caption shakes in
    /// red for a moment, then looks as before.
    void Refuse();

    void OnCreate() override;
    void OnFirstFrame() override;
    /// A locked price the balance cannot pay reads grey; it turns back as soon as it can.
    void OnFrame() override;

private:
    /// The price caption's own colour, for a price the balance can pay.
    engine::Color priceColor{};
    engine::Routine RefuseShake(engine::Vector2 home, engine::Color color);
    /// The canvas group's alpha for the tile's state: a locked tile is dimmed.
    float RestingAlpha() const;

    engine::RoutineHandle refusal;
};

}  // namespace tiltstreak
