#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <stack>
#include <string>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "integrations/database/IDatabaseDocumentProperty.h"
#include "integrations/messages/IServerClientMessageProvider.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::ServerClientMessaging {

// Turns the cloud dictionary of messages (one document key) into typed
// message records, kept by id and in order of creation time, and follows
// every change of it.
//
// The dictionary is server data: an entry that is not an object, has no
// id, carries an id other than its key, or holds a member of the wrong type
// is skipped with a warning on the engine's log; the other messages are
// kept. Messages of equal creation time are ordered by id. A record updated
// in place keeps its place in the time order. A message that leaves the
// dictionary leaves both collections (a dictionary that is absent changes
// nothing).
class ServerClientMessageProvider : public IServerClientMessageProvider,
                                    public virtual IInitializable,
                                    public virtual Platform::Runtime::IDisposable {
public:
    using MessageDocumentProperty = Database::IDatabaseDocumentProperty<Database::DocumentDictionaryPtr>;

    explicit ServerClientMessageProvider(std::shared_ptr<MessageDocumentProperty> messageDocumentProperty);

    Platform::Reactive::IReadOnlyReactiveDictionary<std::string, ServerClientMessagePtr>& MessagesById() override {
        return *messagesById;
    }
    const std::vector<ServerClientMessagePtr>& MessagesSortedByTimestamp() const override {
        return messagesSortedByTimestamp;
    }
    // Writes the property's dictionary without the message back (without
    // waiting); nothing when the property holds no dictionary.
    void DiscardMessage(const ServerClientMessage& message) override;

    // Follows the property: its current dictionary first.
    void Initialize() override;
    void Dispose() override;

private:
    struct SortKey {
        std::int64_t time;
        std::string id;
        friend auto operator<=>(const SortKey&, const SortKey&) = default;
    };

    void OnMessageDocumentChanged(const Database::DocumentDictionaryPtr& dictionary);
    bool Fill(const std::string& key, const Database::DocumentValue& value, ServerClientMessage& record) const;
    void Insert(const ServerClientMessagePtr& message);
    void Drop(const std::string& id);

    std::shared_ptr<MessageDocumentProperty> messageDocumentProperty;
    std::stack<ServerClientMessagePtr> messagePool;
    std::set<std::string> presentMessageIds;
    std::shared_ptr<Platform::Reactive::ReactiveDictionary<std::string, ServerClientMessagePtr>> messagesById;
    std::vector<ServerClientMessagePtr> messagesSortedByTimestamp;
    // The time-order key each message was placed under, parallel to it.
    std::vector<SortKey> sortKeys;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::ServerClientMessaging
