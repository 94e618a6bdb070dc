#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::UI {

// Opens a mail draft to support on every click while enabled; the body can
// carry the version and the player's id, the subject the product name in
// place of "{AppName}".
class SendSupportMailLinkButton final : public Platform::Engine::Component {
public:
    static constexpr std::string_view format = "mailto:{0}?subject={1}&body={2}";
    static constexpr std::string_view versionNumberFormat = "Version: {0}";
    static constexpr std::string_view userIdFormat = "User ID: {0}";
    static constexpr std::string_view lineBreak = "%0D%0A";

    // --- Editor-set fields ---
    Platform::Engine::Handle<Platform::Engine::Button> button;
    std::string mailAdress;
    std::string subject;
    std::string body;
    bool includeVersionNumberInBody = true;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<std::string>> userIdAsset;
    bool includeUserIdInBody = true;

    // The link a click opens now. The pieces go in as they are (no
    // escaping); only the line breaks are written escaped.
    std::string MailLink() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Reactive::DisposablePtr subscription;
};

}  // namespace Halvex::UI
