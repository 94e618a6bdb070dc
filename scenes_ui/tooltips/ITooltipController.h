#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Vector2.h"
#include "platform/reactive/IReadOnlyReactiveDictionary.h"
#include "platform/runtime/Object.h"
#include "scenes_ui/tooltips/Tooltip.h"

namespace Halvex::Tooltips {

using TooltipPtr = std::shared_ptr<Tooltip>;
using ActiveTooltipDictionary = Platform::Reactive::IReadOnlyReactiveDictionary<AnchorPtr, TooltipPtr>;

// What adding a tooltip does with the tooltips shown already.
enum class OtherTooltips : bool { Kept, Cleared };

// Tooltips shown next to world objects for a time.
class ITooltipController : public virtual Platform::Runtime::Object {
public:
    ~ITooltipController() override = default;

    // The active tooltips by anchor; reports each add and each remove.
    virtual ActiveTooltipDictionary& ActiveTooltips() = 0;
    // An anchor that already has an active tooltip is refused with the
    // dictionary's duplicate-key error, unless OtherTooltips::Cleared.
    virtual void AddTooltip(const AnchorPtr& sceneAnchor, Platform::Engine::Vector2 distanceFromAnchor,
                            float showSeconds, std::string_view text, OtherTooltips otherTooltips,
                            const std::vector<std::string>& textArguments) = 0;
};

}  // namespace Halvex::Tooltips
