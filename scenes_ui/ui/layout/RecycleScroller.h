#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/LayoutUtility.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/ui/layout/RecyclableScrollView.h"

// Recycling scroll views and swipeable content:
// - `RecycleScroller<TModel, TCell>` is header-only; models are keys of
//   `std::unordered_map` (identity for pointers). Its `Update` loops instead
//   of recursing. `RecyclableScrollView::ViewportWorldRect` is the frame test's
//   view. `SwipeableContentView` takes its index as a shared property or a
//   getter/setter pair and its bounds as shared read-only properties; its
//   clip is an engine `AnimationClip`. Its tween is killed on destroy.

namespace Halvex::UI {

// Whether a cell's bottom-left and top-right world corners both lie in the
// view (minimum edges inclusive, maximum edges exclusive) / neither does.
bool IsRectFullyInFrame(const Platform::Engine::RectTransform& cell, const Platform::Engine::Rect& view);
bool IsRectFullyOutOfFrame(const Platform::Engine::RectTransform& cell, const Platform::Engine::Rect& view);

// A vertical list over many models that keeps alive only the cells around
// the viewport: each Update grows or shrinks the window of cells at either
// end as cells come into or leave the view, handing dropped cells back
// through onDespawnCell and setInactiveAction. Models are compared by
// identity and must each appear once. The owner drives Update and Add and
// Remove; the scroller holds no engine callbacks.
template <class TModel, std::derived_from<Platform::Engine::Component> TCell>
class RecycleScroller {
public:
    using CellAction = std::function<void(TCell&)>;
    using ModelCellAction = std::function<void(const TModel&, TCell&)>;
    using GetCell = std::function<TCell&(const TModel&)>;

    RecycleScroller(int minMessagesToDisplay, RecyclableScrollView& scrollRect,
                    Platform::Engine::RectTransform& cellParent, float spacing, CellAction setActiveAction,
                    CellAction setInactiveAction, ModelCellAction presentAction, ModelCellAction onDespawn,
                    GetCell getCell)
        : minMessagesToDisplay(minMessagesToDisplay),
          scrollRect(&scrollRect),
          cellParent(&cellParent),
          spacing(spacing),
          setActiveAction(std::move(setActiveAction)),
          setInactiveAction(std::move(setInactiveAction)),
          presentAction(std::move(presentAction)),
          onDespawnCell(std::move(onDespawn)),
          getCell(std::move(getCell)) {}

    const std::unordered_map<TModel, TCell*>& InstantiatedCellsByModel() const { return instantiatedCellsByModel; }
    const std::vector<TModel>& Models() const { return models; }
    // The live cells in the order of their models.
    const std::vector<TCell*>& InstantiatedCells() const { return instantiatedCells; }

    void Add(const TModel& model) {
        models.push_back(model);
        if (instantiatedCells.size() < 2) return;
        const TModel& lastCellModel = modelsByInstantiatedCells.at(instantiatedCells.back());
        if (!(models[models.size() - 2] == lastCellModel)) return;
        TCell& cell = CreateCell(model);
        instantiatedCells.push_back(&cell);
        cell.GetGameObject().SetAsLastSibling();
        ForceUpdateCanvases();
        if (auto* content = ScrollView().content.Get()) content->SetAnchoredPosition({0, 0});
    }

    void Remove(const TModel& model) {
        auto found = std::find(models.begin(), models.end(), model);
        if (found == models.end()) return;
        models.erase(found);
        auto cell = instantiatedCellsByModel.find(model);
        if (cell == instantiatedCellsByModel.end()) return;
        auto position = std::find(instantiatedCells.begin(), instantiatedCells.end(), cell->second);
        Despawn(static_cast<std::size_t>(position - instantiatedCells.begin()));
    }

    // Repeats its pass until one changes nothing.
    void Update(bool forceUpdate) {
        for (;;) {
            if (forceUpdate) ForceUpdateCanvases();
            if (models.empty()) return;
            if (instantiatedCells.empty()) {
                instantiatedCells.push_back(&CreateCell(models.back()));
            } else if (!FrontStep() && !BackStep()) {
                return;
            }
            forceUpdate = true;
        }
    }

    bool IsFullyInFrame(const TCell& cell) const { return IsRectFullyInFrame(RectOf(cell), View()); }
    bool IsFullyOutOfFrame(const TCell& cell) const { return IsRectFullyOutOfFrame(RectOf(cell), View()); }

private:
    RecyclableScrollView& ScrollView() const {
        RecyclableScrollView* view = scrollRect.Get();
        if (view == nullptr) throw Platform::Runtime::NullReferenceException("RecycleScroller's scroll view is gone");
        return *view;
    }
    Platform::Engine::Rect View() const { return ScrollView().ViewportWorldRect(); }

    static Platform::Engine::RectTransform& RectOf(const TCell& cell) {
        auto* rect = cell.template GetComponent<Platform::Engine::RectTransform>();
        if (rect == nullptr)
            throw Platform::Runtime::InvalidOperationException("a RecycleScroller cell needs a RectTransform");
        return *rect;
    }

    void ForceUpdateCanvases() const { Platform::Engine::Canvas::ForceUpdateCanvases(ScrollView().GetEngine()); }

    std::size_t IndexOf(const TCell* cell) const {
        const TModel& model = modelsByInstantiatedCells.at(cell);
        return static_cast<std::size_t>(std::find(models.begin(), models.end(), model) - models.begin());
    }

    TCell& CreateCell(const TModel& model) {
        TCell& cell = getCell(model);
        if (auto* parent = cellParent.Get()) RectOf(cell).SetParent(parent, Platform::Engine::WorldPositionStays::No);
        if (setActiveAction) setActiveAction(cell);
        if (presentAction) presentAction(model, cell);
        instantiatedCellsByModel[model] = &cell;
        modelsByInstantiatedCells[&cell] = model;
        return cell;
    }

    void Despawn(std::size_t position) {
        TCell* cell = instantiatedCells[position];
        instantiatedCells.erase(instantiatedCells.begin() + static_cast<std::ptrdiff_t>(position));
        auto model = modelsByInstantiatedCells.extract(cell);
        instantiatedCellsByModel.erase(model.mapped());
        if (onDespawnCell) onDespawnCell(model.mapped(), *cell);
        if (setInactiveAction) setInactiveAction(*cell);
    }

    bool HasEnoughCells() const {
        return static_cast<long long>(instantiatedCells.size()) >= static_cast<long long>(minMessagesToDisplay);
    }

    bool FrontStep() {
        bool changed = false;
        TCell* first = instantiatedCells.front();
        std::size_t index = IndexOf(first);
        if (index > 0 && index < models.size() && IsFullyInFrame(*first)) {
            TCell& cell = CreateCell(models[index - 1]);
            instantiatedCells.insert(instantiatedCells.begin(), &cell);
            cell.GetGameObject().SetAsFirstSibling();
            changed = true;
        }
        if (HasEnoughCells() && instantiatedCells.size() >= 2 && !IsFullyInFrame(*instantiatedCells[1])) {
            Despawn(0);
            changed = true;
        }
        return changed;
    }

    bool BackStep() {
        bool changed = false;
        TCell* last = instantiatedCells.back();
        std::size_t index = IndexOf(last);
        if (index + 1 < models.size() && IsFullyInFrame(*last)) {
            TCell& cell = CreateCell(models[index + 1]);
            instantiatedCells.push_back(&cell);
            cell.GetGameObject().SetAsLastSibling();
            ForceUpdateCanvases();
            float height = Platform::Engine::LayoutUtility::GetPreferredHeight(RectOf(cell));
            ScrollView().ChangeAnchoredPosition({0, -(height + spacing)});
            changed = true;
        }
        std::size_t count = instantiatedCells.size();
        if (HasEnoughCells() && count >= 2 && !IsFullyInFrame(*instantiatedCells[count - 2])) {
            float height = RectOf(*instantiatedCells.back()).Height();
            Despawn(count - 1);
            ScrollView().ChangeAnchoredPosition({0, height + spacing});
            changed = true;
        }
        return changed;
    }

    int minMessagesToDisplay;
    Platform::Engine::Handle<RecyclableScrollView> scrollRect;
    Platform::Engine::Handle<Platform::Engine::RectTransform> cellParent;
    float spacing;
    CellAction setActiveAction;
    CellAction setInactiveAction;
    ModelCellAction presentAction;
    ModelCellAction onDespawnCell;
    GetCell getCell;

    std::vector<TModel> models;
    std::vector<TCell*> instantiatedCells;
    std::unordered_map<TModel, TCell*> instantiatedCellsByModel;
    std::unordered_map<const TCell*, TModel> modelsByInstantiatedCells;
};

}  // namespace Halvex::UI
