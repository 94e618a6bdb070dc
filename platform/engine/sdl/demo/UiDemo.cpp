// cragwight_ui_demo [--window | --headless] [--frames N] [--screenshot FILE] [--size WxH]
//
// A scene of the engine's widgets: world sprites under a camera, then a
// canvas with a title, a button that counts its clicks, a slider, a toggle,
// a scroll list and a filled bar. Every event it receives is printed on a
// line of its own ("click 1", "slider 0.50", "toggle on", "back"), so a
// script driving the window can check what arrived. Without a flag it opens
// a window where there is a display and runs headless otherwise.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/sdl/DesktopRunner.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIRuntime.h"

using namespace Platform::Engine;

namespace {

// A child rect by its centre and size in a 1080 x 1920 canvas.
RectTransform& Place(GameObject& parent, const char* name, Vector2 centre, Vector2 size) {
    // Position and size are in the parent's own units, so the result is independent of the
    // screen's pixels.
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    // With both anchors on the parent's bottom-left corner, the anchored position is an offset
    // from that corner. The anchors span nothing, so the size delta is the whole size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return rect;
}

Label& AddText(GameObject& parent, const char* name, const std::string& text, Vector2 centre, Vector2 size,
               float fontSize) {
    auto& label = Place(parent, name, centre, size).GetGameObject().AddComponent<Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.horizontalAlignment = HorizontalAlignment::Center;
    label.verticalAlignment = VerticalAlignment::Middle;
    // Plain text is no target for the pointer, so it cannot take hits from graphics it overlaps.
    label.raycastTarget = false;
    return label;
}

// A label filling its parent.
Label& AddCaption(GameObject& parent, const std::string& text, float fontSize) {
    auto& rect = parent.CreateChild("Text").AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // The anchors already span the whole parent, and the size delta is added to that span, so zero
    // means exactly the parent's size.
    rect.SetSizeDelta({0, 0});
    auto& label = rect.GetGameObject().AddComponent<Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.horizontalAlignment = HorizontalAlignment::Center;
    label.verticalAlignment = VerticalAlignment::Middle;
    // The caption covers its whole parent; as a target it would lie in front of the graphic that
    // is meant to be hit.
    label.raycastTarget = false;
    return label;
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Output to a pipe is held in a buffer, so without the flush a script reading it would see the
    // lines late.
    std::fflush(stdout);
}

// State that outlives BuildScene: the click listener keeps a reference to this object, so it must
// stay alive as long as clicks can arrive. The pointers do not own their widgets, and both are
// null until BuildScene sets them.
struct Demo {
    int clicks = 0;
    Label* counter = nullptr;
    Image* bar = nullptr;
};

// Builds the world first, then the canvas from top to bottom, and wires the listeners that print
// events. Call it before the first frame, since listeners use widgets that are created further
// down.
void BuildScene(Engine& engine, Demo& demo) {
    engine.CreateGameObject("EventSystem").AddComponent<EventSystem>();

    GameObject& cameraObject = engine.CreateGameObject("Main Camera");
    cameraObject.AddComponent<Transform>().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    // Half the view's height: the view shows 16 world units, from y -8 to 8, so the rocks between
    // -5.5 and -7.3 lie near its bottom.
    camera.orthographicSize = 8;
    camera.backgroundColor = {0.12f, 0.1f, 0.16f, 1};
    auto rock = Sprite::Solid("rock", 120, 110, 100);
    for (int i = 0; i < 12; ++i) {
        GameObject& object = engine.CreateGameObject("Rock");
        auto& transform = object.AddComponent<Transform>();
        // Four rocks to a row, three rows going down. Rock 6 is in column 2 of row 1: x = 2 * 1.6
        // - 2.4 = 0.8 and y = -5.5 - 0.9 = -6.4.
        transform.SetLocalPosition(
            {static_cast<float>(i % 4) * 1.6f - 2.4f, -5.5f - static_cast<float>(i / 4) * 0.9f, 0});
        transform.SetLocalEulerAngles({0, 0, static_cast<float>(i) * 17.0f});
        transform.SetLocalScale({0.8f, 0.6f, 1});
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = rock;
        // Green falls by 0.03 a rock, from 0.9 to 0.57, so the twelve can be told apart though
        // they share one sprite.
        sprite.color = {1, 0.9f - static_cast<float>(i) * 0.03f, 0.8f, 1};
    }

    GameObject& canvasObject = engine.CreateGameObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    // The positions and sizes below are in units of this resolution. On a screen of another shape
    // the canvas is no longer 1080 x 1920, but its children stay measured from its bottom-left
    // corner.
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.5f;

    AddText(canvasObject, "Title", "<b>Cragwight</b> <color=#FFC040>UI</color>", {540, 1780}, {1000, 140}, 96);
    // Kept in demo so that the click listener can rewrite the text. The fixed digit width stops
    // the line from shifting when one digit replaces another; the listener has to repeat the same
    // tag.
    demo.counter = &AddText(canvasObject, "Counter", "<mspace=0.56em>0</mspace> clicks", {540, 1620}, {900, 90}, 64);

    auto& buttonRect = Place(canvasObject, "Mine Button", {540, 1420}, {600, 180});
    auto& buttonImage = buttonRect.GetGameObject().AddComponent<Image>();
    buttonImage.color = {0.25f, 0.55f, 0.95f, 1};
    auto& button = buttonRect.GetGameObject().AddComponent<Button>();
    AddCaption(buttonRect.GetGameObject(), "Mine!", 72);
    // The listener dereferences demo.bar, which is set further down, so no click may be raised
    // before BuildScene has returned.
    button.onClick.Add([&demo] {
        ++demo.clicks;
        demo.counter->SetText("<mspace=0.56em>" + std::to_string(demo.clicks) + "</mspace> clicks");
        // Ten clicks fill the bar and the eleventh empties it: 10 % 11 / 10 = 1, 11 % 11 / 10 = 0,
        // and click 12 gives 0.1.
        demo.bar->SetFillAmount(static_cast<float>(demo.clicks % 11) / 10.0f);
        Say("click " + std::to_string(demo.clicks));
    });

    auto& sliderRect = Place(canvasObject, "Slider", {540, 1180}, {800, 60});
    sliderRect.GetGameObject().AddComponent<Image>().color = {0.3f, 0.3f, 0.35f, 1};
    auto& fillArea = sliderRect.GetGameObject().CreateChild("Fill Area").AddComponent<RectTransform>();
    fillArea.SetAnchorMin({0, 0});
    fillArea.SetAnchorMax({1, 1});
    fillArea.SetSizeDelta({0, 0});
    auto& fill = fillArea.GetGameObject().CreateChild("Fill").AddComponent<RectTransform>();
    // Anchored to the full height of the fill area but with no width yet. As the size delta stays
    // zero, the distance between the x anchors alone decides how wide the fill is.
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({0, 1});  // the slider moves the x anchors
    fill.SetSizeDelta({0, 0});
    auto& fillImage = fill.GetGameObject().AddComponent<Image>();
    fillImage.color = {0.3f, 0.85f, 0.4f, 1};
    fillImage.raycastTarget = false;
    auto& slider = sliderRect.GetGameObject().AddComponent<Slider>();
    slider.fillRect = fill;
    // Set before the listener is added, so the starting value prints no line.
    slider.SetValue(0.25f);
    slider.onValueChanged.Add([](float value) {
        char text[32];
        // Bounded by the buffer's size: a longer text would be cut off, not written past the end.
        std::snprintf(text, sizeof text, "slider %.2f", value);
        Say(text);
    });

    auto& toggleRect = Place(canvasObject, "Toggle", {540, 1000}, {120, 120});
    toggleRect.GetGameObject().AddComponent<Image>().color = {0.9f, 0.9f, 0.9f, 1};
    // The centre is measured from the toggle's corner, not the canvas's: {60, 60} is the middle of
    // the 120 x 120 box.
    auto& check = Place(toggleRect.GetGameObject(), "Check", {60, 60}, {80, 80}).GetGameObject().AddComponent<Image>();
    check.color = {0.1f, 0.6f, 0.2f, 1};
    check.raycastTarget = false;
    auto& toggle = toggleRect.GetGameObject().AddComponent<Toggle>();
    toggle.graphic = check;
    toggle.onValueChanged.Add([](bool on) { Say(on ? "toggle on" : "toggle off"); });

    auto& barRect = Place(canvasObject, "Bar", {540, 860}, {800, 40});
    barRect.GetGameObject().AddComponent<Image>().color = {0.2f, 0.2f, 0.2f, 1};
    // Covers the bar exactly, its centre being half of 800 x 40. The rect keeps this size; the
    // fill amount decides how much of it is drawn.
    auto& barFill = Place(barRect.GetGameObject(), "Fill", {400, 20}, {800, 40}).GetGameObject().AddComponent<Image>();
    barFill.color = {0.95f, 0.6f, 0.15f, 1};
    barFill.type = Image::Type::Filled;
    // Empty, to agree with a count of zero clicks.
    barFill.SetFillAmount(0);
    barFill.raycastTarget = false;
    demo.bar = &barFill;

    auto& viewRect = Place(canvasObject, "Scroll View", {540, 520}, {800, 500});
    viewRect.GetGameObject().AddComponent<Image>().color = {0.18f, 0.18f, 0.22f, 1};
    viewRect.GetGameObject().AddComponent<RectMask2D>();
    auto& scroll = viewRect.GetGameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    auto& content = viewRect.GetGameObject().CreateChild("Content").AddComponent<RectTransform>();
    // Anchored along the view's top edge with the pivot at the top, so the content takes the
    // view's width and grows downwards as it gets taller.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& column = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.padding = {20, 20, 20, 20};
    column.spacing = 12;
    // Rows keep their own height instead of sharing out spare space.
    column.childForceExpandHeight = false;
    // The zero height set above is replaced by what the rows need: their heights, plus 19 gaps of
    // 12 and 40 of padding, 268 in all.
    content.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = content;
    for (int i = 1; i <= 20; ++i) {
        auto& row = content.GetGameObject().CreateChild("Row").AddComponent<RectTransform>();
        auto& label = row.GetGameObject().AddComponent<Label>();
        label.SetText("Message " + std::to_string(i) + ": the night wave is coming");
        label.fontSize = 44;
        label.color = i % 2 == 0 ? Color{0.8f, 0.85f, 1, 1} : Color{1, 1, 1, 1};
    }

    // Asks on every update, but GetKeyDown holds just in the frame of the press, so a held key
    // prints one line.
    engine.EveryUpdate().Subscribe([&engine](Platform::Runtime::Unit) {
        if (Input::Of(engine).GetKeyDown(KeyCode::Escape)) Say("back");
    });
}

}  // namespace

// Exit codes: 2 for bad arguments, 1 for an exception, 0 after a headless run, and Run's own code
// after a windowed one.
int main(int argc, char** argv) {
    enum class Mode { Auto, Window, Headless } mode = Mode::Auto;
    // Zero or less counts as unset in a headless run, which then takes 60 steps; a windowed run
    // passes the number on as it is.
    long frames = 0;
    std::string screenshot;
    int width = Screen::DefaultWidth, height = Screen::DefaultHeight;
    // A flag that needs a value is matched only if another argument follows, so a trailing
    // "--frames" ends in the usage message.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--window") {
            mode = Mode::Window;
        } else if (arg == "--headless") {
            mode = Mode::Headless;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) {
            // The condition has already read the value, so it is just skipped here. Both numbers
            // must parse: "450x800" passes, while "450" leads to the usage message.
            ++i;
        } else {
            std::fprintf(stderr, "usage: %s [--window|--headless] [--frames N] [--screenshot FILE] [--size WxH]\n",
                         argv[0]);
            return 2;
        }
    }
    // Settled before the engine exists, so that everything below sees either Window or Headless.
    if (mode == Mode::Auto) mode = Sdl::SdlWindow::DisplayAvailable() ? Mode::Window : Mode::Headless;

    try {
        Engine engine;
        engine.Time().SetTargetFrameRate(60);
        Demo demo;
        BuildScene(engine, demo);
        Render::SoftwareRenderer renderer;
        if (mode == Mode::Window) {
            Sdl::SdlWindow window({"Cragwight UI demo"});
            Sdl::RunOptions options;
            options.maxFrames = frames;
            options.screenshotPath = screenshot;
            int code = Sdl::Run(engine, window, renderer, options);
            Say("closed");
            return code;
        }
        // With no window to give a size, the screen takes --size or the defaults. Size, renderer
        // and UI runtime are all in place before the first step.
        Screen::Of(engine).SetSize(width, height);
        renderer.AttachTo(engine);
        UIRuntime::Install(engine);
        // Steps by a fixed sixtieth of a second whatever the real time, so the default 60 steps
        // are one second of scene time.
        for (long i = 0; i < (frames > 0 ? frames : 60); ++i) engine.Step(1.0f / 60.0f);
        // Taken after the loop, so the picture shows the state the last step left.
        if (!screenshot.empty()) Render::WriteScreenshot(engine, renderer, screenshot);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "cragwight_ui_demo: %s\n", failure.what());
        return 1;
    }
}
