#pragma once

#include <cstdint>
#include <string>

#include "integrations/database/DocumentValues.h"
#include "platform/runtime/Object.h"
#include "platform/serialization/JsonFields.h"

namespace Halvex::ServerClientMessaging {

// One message the server left for the player. The member names are also
// the JSON member names of the message in the cloud dictionary.
class ServerClientMessage : public Platform::Runtime::Object {
public:
    // Equal to the message's key in the cloud dictionary.
    std::string id;
    bool isRead = false;
    std::string title;
    std::string content;
    std::string imageUrl;
    // Free extra values.
    Database::DocumentDictionary data;
    bool isPushNotification = false;
    std::string type;
    // The sort key.
    std::int64_t creationTimestampInMilliseconds = 0;

    static constexpr auto JsonMembers() {
        using Platform::Serialization::JsonField;
        return Platform::Serialization::JsonFields(
            JsonField("id", &ServerClientMessage::id), JsonField("isRead", &ServerClientMessage::isRead),
            JsonField("title", &ServerClientMessage::title), JsonField("content", &ServerClientMessage::content),
            JsonField("imageUrl", &ServerClientMessage::imageUrl), JsonField("data", &ServerClientMessage::data),
            JsonField("isPushNotification", &ServerClientMessage::isPushNotification),
            JsonField("type", &ServerClientMessage::type),
            JsonField("creationTimestampInMilliseconds", &ServerClientMessage::creationTimestampInMilliseconds));
    }
};

}  // namespace Halvex::ServerClientMessaging
