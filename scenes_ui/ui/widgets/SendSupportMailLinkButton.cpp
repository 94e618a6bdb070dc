/*
 * Builds a mailto link from the editor-set fields and opens it on a click. The subscription lasts
 * from OnEnable to OnDisable. MailLink runs inside the click handler, so the link carries the
 * field values, version and user id of that moment.
 */
#include "scenes_ui/ui/widgets/SendSupportMailLinkButton.h"

#include "platform/engine/os/UrlOpener.h"
#include "platform/engine/persistence/Application.h"
#include "platform/runtime/Exceptions.h"
#include "platform/text/CompositeFormat.h"

namespace Halvex::UI {

namespace {

std::string ReplaceAll(std::string text, std::string_view token, std::string_view replacement) {
    // The search goes on behind the inserted text, so a replacement that itself contains the token
    // is not replaced again.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size()))
        text.replace(at, token.size(), replacement);
    return text;
}

}  // namespace

std::string SendSupportMailLinkButton::MailLink() const {
    Platform::Engine::Application& application = Platform::Engine::Application::Of(GetEngine());
    std::string fullBody = body;
    if (includeVersionNumberInBody) {
        // With the body "Hi" and version 1.2 this gives "Hi%0D%0AVersion: 1.2".
        fullBody += lineBreak;
        fullBody += Platform::Text::Format(versionNumberFormat, application.Version());
    }
    // The asset is needed only while the flag is set; with the flag off it may stay null.
    if (includeUserIdInBody) {
        if (!userIdAsset)
            throw Platform::Runtime::NullReferenceException("SendSupportMailLinkButton needs its userIdAsset");
        fullBody += lineBreak;
        fullBody += Platform::Text::Format(userIdFormat, userIdAsset->Value());
    }
    const std::string fullSubject = ReplaceAll(subject, "{AppName}", application.ProductName());
    return Platform::Text::Format(format, mailAdress, fullSubject, fullBody);
}

void SendSupportMailLinkButton::OnEnable() {
    if (!button) throw Platform::Runtime::NullReferenceException("SendSupportMailLinkButton needs its button");
    subscription = button->onClick.Add([this] { Platform::Engine::UrlOpener::Of(GetEngine()).Open(MailLink()); });
}

void SendSupportMailLinkButton::OnDisable() {
    if (subscription) subscription->Dispose();
    subscription = nullptr;
}

}  // namespace Halvex::UI
