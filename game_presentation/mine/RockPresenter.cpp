/*
 * Shows one rock by combining events with a per-frame poll. Receiving a rock fetches the mine and
 * marker controllers, subscribes to them and draws everything once. From then on, position,
 * visibility and the mark button are polled in OnFrame, while marks and the tile are refreshed
 * when the marker or the mine reports a change. The callbacks share the rock, mine and marker
 * pointers, and a null rock makes them return before they touch the other two.
 */
#include "game_presentation/mine/RockPresenter.h"

#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Mine::Presentation {

using Platform::Runtime::NullReferenceException;

// A one-way test: a rule needing only North accepts a cell with North and East walkable, but
// rejects one with East alone. A rule that needs nothing accepts every cell, so rules listed after
// it are never reached.
bool RockPresenter::Neighbours::Matches(const Neighbours& observed) const {
    const std::array<bool, 8> rule{North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest};
    const std::array<bool, 8> seen{observed.North, observed.NorthEast, observed.East, observed.SouthEast,
                                   observed.South, observed.SouthWest, observed.West, observed.NorthWest};
    for (std::size_t i = 0; i < rule.size(); ++i) {
        if (rule[i] && !seen[i]) return false;
    }
    return true;
}

RockPresenter::Neighbours RockPresenter::Neighbours::Of(Cell cell,
                                                        const Platform::Collections::SlotOrderedSet<Cell>& walkable) {
    // North is +y and east is +x: for cell (4, 2), NorthEast looks up (5, 3) and South looks up
    // (4, 1).
    auto at = [&](int dx, int dy) { return walkable.Contains(Cell{cell.x + dx, cell.y + dy}); };
    return Neighbours{.North = at(0, 1),
                      .NorthEast = at(1, 1),
                      .East = at(1, 0),
                      .SouthEast = at(1, -1),
                      .South = at(0, -1),
                      .SouthWest = at(-1, -1),
                      .West = at(-1, 0),
                      .NorthWest = at(-1, 1)};
}

void RockPresenter::OnModelChanged(const RockPtr& model) {
    // Both controllers are fetched and checked before any subscription is made, because the
    // callbacks dereference them without a check of their own.
    if (!mineController || !(mine = mineController->Value()))
        throw NullReferenceException("The rock presenter has no mine controller");
    if (!rockMineMarkerController || !(marker = rockMineMarkerController->Value()))
        throw NullReferenceException("The rock presenter has no rock marker");
    rock = model;
    if (auto* gem = gemSpriteRenderer.Get())
        gem->sprite = Cragwight::Presentation::GameSprites::Of(GetEngine()).World(rock->Config()->Sprite);

    ModelSubscriptions().Add(GetEngine().EveryUpdate().Subscribe([this] { OnFrame(); }));
    ModelSubscriptions().Add(marker->OnAnyMarkedStateChanged()->Subscribe([this] { UpdateMarks(); }));
    UpdateMarks();
    if (auto* health = healthBarPresenter.Get()) health->Model()->Set(rock->Health());
    if (auto* button = markButton.Get()) {
        ModelSubscriptions().Add(button->OnClickAsObservable()->Subscribe([this] { OnMarkButtonClicked(); }));
    }
    // Either event can change which cells are walkable, and so the tile of a rock that was not
    // itself touched.
    ModelSubscriptions().Add(mine->OnRockDestroyed()->Subscribe([this] { UpdateTileSprite(); }));
    ModelSubscriptions().Add(mine->OnMineGenerated()->Subscribe([this] { UpdateTileSprite(); }));
    UpdateTileSprite();
    // Places the rock at once, so a reused presenter does not wait for the next update at its
    // former cell.
    OnFrame();
}

void RockPresenter::OnModelChangedToNull() {
    // With the rock gone, a late call to OnFrame, UpdateMarks or UpdateTileSprite does nothing,
    // and a late click marks nothing.
    rock.reset();
    mine.reset();
    marker.reset();
}

void RockPresenter::OnFrame() {
    if (!rock) return;
    const Cell cell = rock->Position();
    if (auto* transform = GetGameObject().GetComponent<Platform::Engine::Transform>()) {
        transform->SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
    }
    const bool visible = mine->VisibleNodes().Contains(cell);
    // Visibility switches the gem and the collider but not the tile's renderer, which has to stay
    // on to show the fog.
    if (auto* gem = gemSpriteRenderer.Get()) gem->SetEnabled(visible);
    if (auto* collider = collider2D.Get()) collider->SetEnabled(visible);
    if (auto* button = markButton.Get()) {
        // A rock that cannot be attacked yet can still be marked when it borders a marked one, so
        // marks can spread inward rock by rock.
        const bool markable = mine->AttackableRocks().Contains(rock) || marker->HasMarkedNeighbour(*rock);
        Platform::Engine::GameObject& object = button->GetGameObject();
        // This runs every frame, so the object is switched only when its state really differs.
        if (object.ActiveSelf() != markable) object.SetActive(markable);
    }
}

void RockPresenter::UpdateMarks() {
    if (!rock) return;
    if (auto* mark = highPriorityMark.Get()) mark->SetEnabled(marker->HighPriorityMarkedRocks().Contains(rock));
    if (auto* mark = defaultMark.Get()) mark->SetEnabled(marker->DefaultMarkedRocks().Contains(rock));
}

void RockPresenter::OnMarkButtonClicked() {
    // A press that dragged the camera was a scroll, not a tap.
    if (isScrollingCamera && isScrollingCamera->Value()) return;
    // Only the marker is told; the mark sprites change when it reports the new state through
    // UpdateMarks.
    if (rock) marker->MarkRock(rock);
}

void RockPresenter::UpdateTileSprite() {
    if (!rock) return;
    auto* tile = spriteRenderer.Get();
    if (tile == nullptr) return;
    const Cell cell = rock->Position();
    const Neighbours observed = Neighbours::Of(cell, mine->WalkableNodes());
    // Fog comes before the rules, so an unseen cell does not reveal which of its neighbours are
    // walkable.
    if (!mine->VisibleNodes().Contains(cell)) {
        tile->sprite = fogOfWarSprite;
        return;
    }
    // Order matters: a rule needing North and East must stand before one needing only North, or
    // the broader rule takes its cells.
    for (const TileRules& rule : tileRules) {
        if (rule.Neighbours.Matches(observed)) {
            tile->sprite = rule.Sprite;
            return;
        }
    }
}

}  // namespace Halvex::Cragwight::Mine::Presentation
