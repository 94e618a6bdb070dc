/*
 * Drives small UI widgets inside a test engine and checks what they leave behind: label text, the
 * clipboard, requested links, sprites and materials. Most tests build an inactive object, wire a
 * widget's fields, activate it, and then raise clicks or change reactive values. Most checks
 * follow with no frame in between, so they also prove that the widget reacts within the call.
 * Keyed image tests are the exception: a sprite load takes a set number of frames, and the tests
 * step exactly as many as they need to finish it or to catch it halfway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "platform/engine/os/Clipboard.h"
#include "platform/engine/os/KeyedSpriteLoader.h"
#include "platform/engine/os/UrlOpener.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes_ui/ui/TextView.h"
#include "scenes_ui/ui/widgets/InverseMaskableImage.h"
#include "scenes_ui/ui/widgets/KeyedImageView.h"
#include "scenes_ui/ui/widgets/LocaleButtonHandler.h"
#include "scenes_ui/ui/widgets/LocalizationUtilities.h"
#include "scenes_ui/ui/widgets/MipMappedSpriteConfig.h"
#include "scenes_ui/ui/widgets/OpenLinkButton.h"
#include "scenes_ui/ui/widgets/SendSupportMailLinkButton.h"
#include "scenes_ui/ui/widgets/UserIdText.h"
#include "scenes_ui/ui/widgets/VersionText.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using namespace Halvex::UI;
using Platform::Engine::Button;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::Image;
using Platform::Engine::Label;
using Platform::Engine::Sprite;
using Platform::Engine::SpritePtr;

// Version and product name are set before any object exists, so a widget that reads them while
// loading finds them.
struct WidgetFixture : Platform::Engine::Testing::EngineFixture {
    WidgetFixture() {
        Platform::Engine::Application::Of(engine).SetInfo({.Version = "1.4.2", .ProductName = "Cragwight"});
    }

    // An inactive object to wire; the test activates it.
    GameObject& Object(const std::string& name) {
        // Deactivated before any component is added, so that a widget starts only once the test
        // has set its fields.
        GameObject& object = engine.CreateGameObject(name);
        object.SetActive(false);
        return object;
    }
    // Label and view sit on the same object, which is what LabelText relies on. The label is added
    // first because the view needs it as its text target.
    TextView& AddTextView(GameObject& object) {
        auto& label = object.AddComponent<Label>();
        auto& view = object.AddComponent<TextView>();
        view.text = label;
        return view;
    }
    // The object must already have a Label, for instance through AddTextView.
    static const std::string& LabelText(GameObject& object) { return object.GetComponent<Label>()->Text(); }
    const std::vector<std::string>& Links() { return Platform::Engine::UrlOpener::Of(engine).Requests(); }
};

TEST(SupportMail, BuildsTheLinkFromItsPiecesUnescaped) {
    struct Case {
        bool version, userId;
        std::string subject, body, expected;
    };
    // In the first case {AppName} becomes Cragwight, and each flag adds one line to the empty
    // body, version before user id, each led by an encoded line break. In the second both flags
    // are off, so the body stays as written; its spaces and ampersand go into the link unchanged.
    const Case cases[] = {
        {true, true, "Help {AppName}", "",
         "mailto:help@example.org?subject=Help Cragwight&body=%0D%0AVersion: 1.4.2%0D%0AUser ID: player-7"},
        {false, false, "Hi", "Dear support & co", "mailto:help@example.org?subject=Hi&body=Dear support & co"},
    };
    // A new fixture for each case gives a new engine, so the list of links starts empty every
    // time.
    for (const Case& c : cases) {
        WidgetFixture f;
        auto userId = std::make_shared<Halvex::ReactiveAssets::StringReactiveAsset>();
        userId->ResetValue();
        userId->SetValue("player-7");
        GameObject& object = f.Object("Mail");
        auto& button = object.AddComponent<Button>();
        auto& mail = object.AddComponent<SendSupportMailLinkButton>();
        mail.button = button;
        mail.mailAdress = "help@example.org";
        mail.subject = c.subject;
        mail.body = c.body;
        mail.includeVersionNumberInBody = c.version;
        mail.includeUserIdInBody = c.userId;
        mail.userIdAsset = userId;
        object.SetActive(true);

        button.onClick.Raise();
        // Asserted rather than expected, because the next line indexes the first entry.
        ASSERT_EQ(f.Links().size(), 1u);
        EXPECT_EQ(f.Links()[0], c.expected);
    }
}

TEST(LinkButtons, OpenOnlyWhileEnabled) {
    WidgetFixture f;
    GameObject& object = f.Object("Link");
    auto& button = object.AddComponent<Button>();
    auto& link = object.AddComponent<OpenLinkButton>();
    link.button = button;
    link.url = "https://example.org/terms";
    object.SetActive(true);
    button.onClick.Raise();
    // Only the component is disabled; the object and its button stay active. The second click
    // still reaches the button, and comparing the whole list below shows that it added no link.
    link.SetEnabled(false);
    button.onClick.Raise();
    EXPECT_EQ(f.Links(), std::vector<std::string>{"https://example.org/terms"});
}

TEST(UserIdText, ShowsTheIdAndCopiesOnlyTheNewest) {
    WidgetFixture f;
    auto userId = std::make_shared<Halvex::ReactiveAssets::StringReactiveAsset>();
    userId->ResetValue();
    userId->SetValue("first");
    GameObject& object = f.Object("UserId");
    auto& copy = object.AddComponent<Button>();
    auto& text = object.AddComponent<UserIdText>();
    f.AddTextView(object);
    // Nothing here passes the text view to the widget, so the view is already on the object when
    // Reset runs.
    text.Reset();
    text.Model()->SetAsset(userId);
    text.copyButton = copy;
    object.SetActive(true);
    EXPECT_EQ(WidgetFixture::LabelText(object), "first");

    // Changing the asset after activation must reach the label at once, without a frame.
    userId->SetValue("second");
    EXPECT_EQ(WidgetFixture::LabelText(object), "second");
    copy.onClick.Raise();
    auto& clipboard = Platform::Engine::Clipboard::Of(f.engine);
    EXPECT_EQ(clipboard.Text(), "second");
    // A count of one shows that neither activation nor the change of id wrote to the clipboard;
    // only the click did.
    EXPECT_EQ(clipboard.WriteCount(), 1);

    text.SetEnabled(false);  // no id any more: the button copies nothing
    copy.onClick.Raise();
    // The asset still holds "second", so it is the disabled state of the widget, not a missing
    // value, that stops the copy.
    EXPECT_EQ(clipboard.WriteCount(), 1);
}

TEST(TextLabels, VersionOnLoadAndLocaleNameBeforeLoad) {
    WidgetFixture f;
    GameObject& versionObject = f.Object("Version");
    auto& version = versionObject.AddComponent<VersionText>();
    f.AddTextView(versionObject);
    version.Reset();
    versionObject.SetActive(true);
    EXPECT_EQ(WidgetFixture::LabelText(versionObject), "1.4.2");

    // Reset is not called and the object is never activated, so SetLocaleName has to find the text
    // view by itself.
    GameObject& localeObject = f.Object("Locale");
    auto& locale = localeObject.AddComponent<LocaleButtonHandler>();
    f.AddTextView(localeObject);
    locale.SetLocaleName("Deutsch");  // never loaded yet: initialises on the spot
    EXPECT_EQ(locale.LocaleName(), "Deutsch");
    EXPECT_EQ(WidgetFixture::LabelText(localeObject), "Deutsch");

    // The result is null here, so a caller has to accept getting no string object.
    EXPECT_EQ(Halvex::Localization::LocalizationUtilities::CreateLocalizedString("UI", "key", "value"), nullptr);
}

TEST(MipMappedSpriteConfig, PicksTheLargestEntryTheSizeReaches) {
    // The three sprites look the same and are told apart by pointer.
    auto s0 = Sprite::Solid("0", 0, 0, 0), s64 = Sprite::Solid("64", 0, 0, 0), s128 = Sprite::Solid("128", 0, 0, 0);
    MipMappedSpriteConfig three({{s0, 0}, {s64, 64}, {s128, 128}});
    // An entry counts when its threshold is at most the size, and the highest such entry wins. 100
    // reaches 0 and 64 but not 128, so s64; 128 equals its threshold and already gets s128; 20
    // reaches only 0.
    EXPECT_EQ(three.GetSprite(100), s64);
    EXPECT_EQ(three.GetSprite(128), s128);
    EXPECT_EQ(three.GetSprite(20), s0);
    MipMappedSpriteConfig two({{s64, 32}, {s128, 64}});
    // 20 is below the lowest threshold, 32, and there is no fallback to the smallest entry. An
    // empty config likewise gives null at any size.
    EXPECT_EQ(two.GetSprite(20), nullptr);
    EXPECT_EQ(MipMappedSpriteConfig().GetSprite(1000), nullptr);
    // A config made from a single sprite serves it even at size 0.
    EXPECT_EQ(MipMappedSpriteConfig(s64).GetSprite(0), s64);

    Platform::Engine::Testing::EngineFixture f;
    GameObject& object = f.engine.CreateGameObject("Icon");
    auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
    rect.SetSizeDelta({40, 100});  // the larger side counts
    auto& image = object.AddComponent<Image>();
    // 100 reaches 64 but not 128, hence s64; going by the side of 40 would have picked s0.
    three.Present(image);
    EXPECT_EQ(image.sprite, s64);
}

TEST(InverseMaskableImage, RendersWithACopyThatDrawsOutsideMasks) {
    Platform::Engine::Testing::EngineFixture f;
    auto& image = f.engine.CreateGameObject("Cutout").AddComponent<InverseMaskableImage>();
    image.material = std::make_shared<Platform::Engine::Material>("Tinted");
    image.material->SetMainColor(Color{1, 0, 0, 1});
    auto used = image.GetMaterialForRendering();
    ASSERT_NE(used, image.material);
    EXPECT_EQ(used->GetInt("_StencilComp"), 6);
    // The copy has to carry the tint of its source along: red {1, 0, 0, 1} has green 0.
    EXPECT_EQ(used->MainColor().g, 0.0f);
    // The stencil setting must not leak into the source material, which other images may share.
    EXPECT_FALSE(image.material->HasProperty("_StencilComp"));
    EXPECT_EQ(image.GetMaterialForRendering(), used) << "one copy per material";
    image.material = nullptr;
    // Without a material of its own the image still has to return one, and that one needs the same
    // stencil setting.
    EXPECT_EQ(image.GetMaterialForRendering()->GetInt("_StencilComp"), 6);
}

// Members are initialised in the order they are declared: the loader and the root object need the
// engine from the base, and the children, fitter and view need the root object. Keep that order
// when adding members.
struct KeyedImageFixture : WidgetFixture {
    SpritePtr placeholder = Sprite::Solid("placeholder", 9, 9, 9);
    // Four by two pixels at four bytes each make the 32 bytes, and the width over height of 2 is
    // what the aspect ratio check expects.
    SpritePtr wide =
        std::make_shared<Sprite>("wide", std::make_shared<Platform::Engine::SpritePixels>(
                                             Platform::Engine::SpritePixels{4, 2, std::vector<std::uint8_t>(32)}));
    SpritePtr square = Sprite::Solid("square", 1, 2, 3);
    Platform::Engine::KeyedSpriteLoader& loader = Platform::Engine::KeyedSpriteLoader::Of(engine);
    GameObject& object = Object("Keyed");
    GameObject& indicator = object.CreateChild("Spinner");
    // Created before the shadow image, so Reset picks this one as the main image.
    Image& image = object.CreateChild("Main").AddComponent<Image>();
    Image& secondary = object.CreateChild("Shadow").AddComponent<Image>();
    Platform::Engine::AspectRatioFitter& fitter = object.AddComponent<Platform::Engine::AspectRatioFitter>();
    KeyedImageView& view = object.AddComponent<KeyedImageView>();

    KeyedImageFixture() {
        loader.Add("wide", wide);
        loader.Add("square", square);
        // A load finishes on the third step after it starts. Three frames complete it, one frame
        // leaves it running.
        loader.SetLoadFrames(3);
        // Reset comes before the assignments below, so nothing it does can undo them.
        view.Reset();
        view.usePlaceholder = true;
        view.placeholderSprite = placeholder;
        // Grey differs from the white used for a loaded sprite, so the tests can tell by the red
        // channel which look is applied.
        view.placeholderColor = Color{0.5f, 0.5f, 0.5f, 1};
        view.secondaryImages = {secondary};
        view.loadingIndicator = indicator;
        view.aspectRatioFitter = fitter;
        object.SetActive(true);
    }
    // The model's own value stands in for a key asset.
    void SetKey(const std::string& text) {
        view.Model()->Set(std::make_shared<Platform::Runtime::Box<std::string>>(text));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1f);
    }
};

TEST(KeyedImageView, ShowsThePlaceholderWhileLoadingThenTheSprite) {
    KeyedImageFixture f;
    EXPECT_EQ(f.view.image.Get(), &f.image) << "reset takes the first image among its children";
    f.SetKey("wide");
    // No frame has run since the key was set, so the whole loading look must be applied within the
    // call that sets it.
    EXPECT_TRUE(f.indicator.ActiveSelf());
    EXPECT_EQ(f.image.sprite, f.placeholder);
    EXPECT_EQ(f.image.color.r, 0.5f);
    EXPECT_TRUE(f.image.Enabled());
    EXPECT_EQ(f.secondary.sprite, f.placeholder);

    f.Frames(3);
    EXPECT_FALSE(f.indicator.ActiveSelf());
    EXPECT_EQ(f.image.sprite, f.wide);
    EXPECT_EQ(f.image.color.r, 1.0f);
    EXPECT_EQ(f.secondary.sprite, f.wide);
    EXPECT_EQ(f.fitter.aspectRatio, 2.0f);
    EXPECT_EQ(f.view.CurrentSprite()->Value(), f.wide);
    EXPECT_EQ(f.loader.LiveLoads(), 1) << "the loaded sprite stays held";

    // The old sprite in white while the next one loads, when asked for.
    f.view.showOldImageWhileLoading = true;
    // No frame follows, so "square" is still loading during the next two checks.
    f.SetKey("square");
    EXPECT_EQ(f.image.sprite, f.wide);
    EXPECT_EQ(f.image.color.r, 1.0f);

    // At this point one sprite was shown and another load was running; a count of zero means
    // neither handle is left.
    f.object.SetActive(false);
    EXPECT_EQ(f.loader.LiveLoads(), 0) << "disabling releases the load";
}

TEST(KeyedImageView, ASecondKeyStopsTheFirstLoadAndReleasesItsHandle) {
    KeyedImageFixture f;
    f.SetKey("wide");
    // One of three frames, so the first load is still running when the second key arrives.
    f.Frames(1);
    EXPECT_EQ(f.loader.LiveLoads(), 1);
    f.SetKey("square");
    EXPECT_EQ(f.loader.LiveLoads(), 1) << "the first handle went when the second load started";
    // The first load would have reached its third frame within these three, so it had time to land
    // if it had not been stopped.
    f.Frames(3);
    EXPECT_EQ(f.image.sprite, f.square);
    EXPECT_EQ(f.view.CurrentSprite()->Value(), f.square) << "the stopped first load never landed";

    // A key that does not load: no sprite, indicator hidden, no error report.
    f.SetKey("missing");
    f.Frames(3);
    // The placeholder does not stay after a failed load: the image ends up with no sprite at all.
    EXPECT_EQ(f.image.sprite, nullptr);
    EXPECT_FALSE(f.indicator.ActiveSelf());
    EXPECT_TRUE(f.log->Entries().empty());

    // A null key only stops the running load.
    f.SetKey("wide");
    // Set on the model directly, since SetKey always boxes a string and cannot pass null.
    f.view.Model()->Set(Platform::Runtime::ObjectPtr());
    // Enough frames for "wide" to land had its load gone on.
    f.Frames(3);
    // A null key is not a way to clear the view: the indicator stays on too.
    EXPECT_TRUE(f.indicator.ActiveSelf());
    EXPECT_EQ(f.image.sprite, f.placeholder) << "still the look of the stopped load";
}

}  // namespace
