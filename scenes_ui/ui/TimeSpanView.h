#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/ui/Color.h"
#include "platform/runtime/TimeSpan.h"
#include "scenes_ui/ui/TextViewBase.h"

namespace Halvex::UI {

// Shows a duration in its two largest units ("1d 23h", "23h 59m", "59m 59s",
// "59s") and can tick it down once per real-time second.
//
// The tick-down reads the engine's real clock (the sum of the unscaled frame
// times), so it keeps its pace while game time is scaled or paused and is
// exact under a stepped frame loop. At each tick it shows the time left just
// after the tick: a tick that falls exactly on a whole second of the time
// left already shows the second that has begun, as a wall clock, which always
// runs a little past its wait, would.
class TimeSpanView : public TextViewBase {
public:
    // One request: the span as asked for, its format, whether it ticks down,
    // and the arguments that follow the duration (empty for none).
    struct Context {
        Platform::Runtime::TimeSpan timeSpan;
        std::string format;
        bool autoTickDown = false;
        std::vector<std::string> otherFormatArguments;
    };

    // Editor-set: the tick-down flag of SetTimespan(timeSpan, arguments).
    bool autoTickDown = false;

    // With the view's own format and tick-down flag.
    void SetTimespan(Platform::Runtime::TimeSpan timeSpan, std::span<const std::string> arguments);
    // Whether the shown span counts down by itself.
    enum class AutoTickDown : bool { No, Yes };
    // Stores the request as the current context and applies it: stops a
    // running tick-down, shows the span, and ticks down when asked and the
    // object is active in the hierarchy.
    void SetTimespan(Platform::Runtime::TimeSpan timeSpan, std::string_view formatString, AutoTickDown tickDown,
                     std::span<const std::string> arguments);
    void SetFormatString(std::string_view formatString, int argumentCount) { SetFormat(formatString, argumentCount); }
    void SetColor(Platform::Engine::Color color) { SetTextColor(color); }
    // Stops the running tick-down; the label keeps its last text.
    void StopCounter();

    const std::optional<Context>& CurrentContext() const { return currentContext; }
    bool IsTickingDown() const { return tickDown.IsRunning(); }

    // The text of a duration: the pattern of its two largest units, applied
    // to its magnitude.
    static void AppendDuration(std::string& out, Platform::Runtime::TimeSpan span);
    static std::string_view PatternOf(Platform::Runtime::TimeSpan span);

protected:
    // Applies the stored context again: the requested span is shown anew and
    // a tick-down starts from it.
    void OnEnable() override;

private:
    void Apply(const Context& context);
    void Show(Platform::Runtime::TimeSpan span, const Context& context);
    Platform::Engine::Routine TickDown(Context context);

    Platform::Engine::WaitForSecondsRealtime waitOneSecond{1.0f};
    std::optional<Context> currentContext;
    Platform::Engine::RoutineHandle tickDown;
    std::vector<std::string> argumentStrings;
    std::string durationText;
};

}  // namespace Halvex::UI
