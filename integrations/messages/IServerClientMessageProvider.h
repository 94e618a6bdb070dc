#pragma once

#include <memory>
#include <string>
#include <vector>

#include "integrations/messages/ServerClientMessage.h"
#include "platform/reactive/IReadOnlyReactiveDictionary.h"
#include "platform/runtime/Object.h"

namespace Halvex::ServerClientMessaging {

using ServerClientMessagePtr = std::shared_ptr<ServerClientMessage>;

// The server's messages for the player, by id and by creation time.
class IServerClientMessageProvider : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Reactive::IReadOnlyReactiveDictionary<std::string, ServerClientMessagePtr>& MessagesById() = 0;
    // Ascending creation time; messages of the same time in id order.
    virtual const std::vector<ServerClientMessagePtr>& MessagesSortedByTimestamp() const = 0;
    // Removes the message from the cloud dictionary.
    virtual void DiscardMessage(const ServerClientMessage& message) = 0;
};

}  // namespace Halvex::ServerClientMessaging
