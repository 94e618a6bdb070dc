/*
 * Turns a duration into short text and, on request, rewrites it as real time passes. A request is
 * stored as the current context and goes through Apply, which ends the old routine, shows the full
 * span and may start a new routine. Enabling the component takes the same path with the stored
 * context.
 */
#include "scenes_ui/ui/TimeSpanView.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/text/DurationFormat.h"

namespace Halvex::UI {

namespace {
using Platform::Runtime::TimeSpan;

double RealTimeNow(const Platform::Engine::Component& component) {
    return component.GetEngine().Time().RealTimeSinceStartAsDouble();
}
}  // namespace

// Tests the largest unit first; smaller units are cut off, not rounded, so 3599 seconds reads 59m
// 59s. The backslashes make the unit letters and spaces literal, since a bare d, h, m or s is a
// format specifier.
std::string_view TimeSpanView::PatternOf(TimeSpan span) {
    if (span.TotalDays() >= 1) return "d\\d\\ h\\h";
    if (span.TotalHours() >= 1) return "h\\h\\ m\\m";
    if (span.TotalMinutes() >= 1) return "m\\m\\ s\\s";
    return "s\\s";
}

void TimeSpanView::AppendDuration(std::string& out, TimeSpan span) {
    Platform::Text::AppendTimeSpan(out, span, PatternOf(span));
}

void TimeSpanView::SetTimespan(TimeSpan timeSpan, std::span<const std::string> arguments) {
    // Copied first: the view's own format is replaced when the context
    // brings other arguments.
    const std::string ownFormat = format;
    SetTimespan(timeSpan, ownFormat, autoTickDown ? AutoTickDown::Yes : AutoTickDown::No, arguments);
}

void TimeSpanView::SetTimespan(TimeSpan timeSpan, std::string_view formatString, AutoTickDown tickDown,
                               std::span<const std::string> arguments) {
    currentContext = Context{timeSpan, std::string(formatString), tickDown == AutoTickDown::Yes,
                             std::vector<std::string>(arguments.begin(), arguments.end())};
    Apply(*currentContext);
}

void TimeSpanView::StopCounter() {
    tickDown.Stop();
}

void TimeSpanView::OnEnable() {
    if (currentContext) Apply(*currentContext);
}

void TimeSpanView::Apply(const Context& context) {
    StopCounter();
    const std::size_t length = context.otherFormatArguments.size() + 1;
    if (argumentStrings.size() != length) argumentStrings = std::vector<std::string>(length);
    Show(context.timeSpan, context);
    // On an inactive object only the text is set; OnEnable comes back here and starts the
    // countdown.
    if (context.autoTickDown && GetGameObject().ActiveInHierarchy()) tickDown = StartRoutine(TickDown(context));
}

void TimeSpanView::Show(TimeSpan span, const Context& context) {
    durationText.clear();
    AppendDuration(durationText, span);
    // Without other arguments the duration fills argument 0 of the format the view already has,
    // and context.format is not applied.
    if (context.otherFormatArguments.empty()) {
        SetText(durationText, 0);
        return;
    }
    argumentStrings[0] = durationText;
    std::copy(context.otherFormatArguments.begin(), context.otherFormatArguments.end(), argumentStrings.begin() + 1);
    SetFormat(context.format, static_cast<int>(argumentStrings.size()));
    SetText(std::span<const std::string>(argumentStrings));
}

// Takes the context by value because the routine outlives the call and a later request replaces
// currentContext.
Platform::Engine::Routine TimeSpanView::TickDown(Context context) {
    const double start = RealTimeNow(*this);
    const TimeSpan span = context.timeSpan;
    // The fraction of a second first, so the later ticks fall on whole
    // seconds of the time left.
    const float fraction = std::fmod(static_cast<float>(span.TotalSeconds()), 1.0f);
    co_yield Platform::Engine::WaitForSecondsRealtime{fraction};
    while (true) {
        // Measuring from the start, not counting ticks, keeps late frames from adding up to a
        // drift.
        const double elapsedSeconds = RealTimeNow(*this) - start;
        const auto elapsedTicks =
            static_cast<std::int64_t>(std::floor(elapsedSeconds * static_cast<double>(TimeSpan::TicksPerSecond)));
        // Leaving here keeps the extra tick below from making the span negative. For 90.4 seconds
        // the first pass comes after 0.4 seconds and shows one tick less than 90 seconds, 1m 29s.
        if (elapsedTicks >= span.Ticks()) break;
        Show(span - TimeSpan::FromTicks(elapsedTicks + 1), context);
        co_yield waitOneSecond;
    }
    Show(TimeSpan::Zero(), context);
}

}  // namespace Halvex::UI
