/*
 * Asks the bound time provider once for the time until midnight and hands it to the TimeSpanView,
 * which does the counting down itself.
 */
#include "scenes_ui/ui/TimeSpanUntilNextDayView.h"

#include <string>

#include "platform/runtime/Exceptions.h"

namespace Halvex::UI {

void TimeSpanUntilNextDayView::Start() {
    if (!timeProvider) throw Platform::Runtime::NullReferenceException("TimeSpanUntilNextDayView has no timeProvider");
    std::shared_ptr<TimeProviders::ITimeProvider> provider = timeProvider->Value();
    if (!provider) throw Platform::Runtime::NullReferenceException("No time provider is bound");
    TimeSpanView& view = *timeSpanView;
    const std::string ownFormat = view.format;
    // The empty argument list makes the view write the duration into argument 0 and keep its
    // format.
    view.SetTimespan(provider->GetTimeUntilMidnight(), ownFormat,
                     view.autoTickDown ? TimeSpanView::AutoTickDown::Yes : TimeSpanView::AutoTickDown::No, {});
}

}  // namespace Halvex::UI
