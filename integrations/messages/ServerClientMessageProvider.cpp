/*
 * Keeps two views of the server's messages in step with one cloud dictionary: a reactive map by id
 * and a list in time order. After Initialize, a dictionary from the property goes to
 * OnMessageDocumentChanged, which checks entries through Fill, places new ones with Insert and
 * takes vanished ones out with Drop. DiscardMessage writes only to the property; the views change
 * when the property reports its new dictionary. One index serves both sortKeys and
 * messagesSortedByTimestamp, so they must change together.
 */
#include "integrations/messages/ServerClientMessageProvider.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::ServerClientMessaging {

namespace {

void Warn(const std::string& message) {
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) engine->Log().Warning(message);
}

}  // namespace

ServerClientMessageProvider::ServerClientMessageProvider(
    std::shared_ptr<MessageDocumentProperty> messageDocumentProperty)
    : messageDocumentProperty(std::move(messageDocumentProperty)),
      messagesById(std::make_shared<Platform::Reactive::ReactiveDictionary<std::string, ServerClientMessagePtr>>()) {
    // The parameter has the member's name and is already moved from, so the check needs this-> to
    // see the stored pointer.
    if (!this->messageDocumentProperty) throw Platform::Runtime::ArgumentNullException("messageDocumentProperty");
}

void ServerClientMessageProvider::Initialize() {
    // The handler captures this without owning it, so the subscription must not outlive the
    // provider.
    disposables.Add(messageDocumentProperty->Get()->Subscribe(
        [this](const Database::DocumentDictionaryPtr& dictionary) { OnMessageDocumentChanged(dictionary); }));
}

void ServerClientMessageProvider::Dispose() {
    disposables.Dispose();
}

void ServerClientMessageProvider::DiscardMessage(const ServerClientMessage& message) {
    const Database::DocumentDictionaryPtr current = messageDocumentProperty->Get()->Value();
    if (!current) return;
    // The current dictionary is shared with its other holders, so the entry is erased from a copy.
    auto remaining = std::make_shared<Database::DocumentDictionary>(*current);
    remaining->erase(message.id);
    messageDocumentProperty->Update(std::move(remaining)).Forget();
}

bool ServerClientMessageProvider::Fill(const std::string& key, const Database::DocumentValue& value,
                                       ServerClientMessage& record) const {
    if (!value.is_object()) {
        Warn("Server message \"" + key + "\" skipped: it is not an object");
        return false;
    }
    // Filled into a copy, so a message with a bad member leaves the record
    // as it was.
    ServerClientMessage filled = record;
    try {
        value.get_to(filled);
    } catch (const Platform::Runtime::FormatException& error) {
        Warn("Server message \"" + key + "\" skipped: " + error.what());
        return false;
    } catch (const Database::DocumentValue::exception& error) {
        Warn("Server message \"" + key + "\" skipped: " + error.what());
        return false;
    }
    if (filled.id.empty()) {
        Warn("Server message \"" + key + "\" skipped: it has no id");
        return false;
    }
    if (filled.id != key) {
        Warn("Server message \"" + key + "\" skipped: its id is another than its key");
        return false;
    }
    record = std::move(filled);
    return true;
}

void ServerClientMessageProvider::OnMessageDocumentChanged(const Database::DocumentDictionaryPtr& dictionary) {
    presentMessageIds.clear();
    if (!dictionary) return;
    // Presence goes by key alone: a known message whose new value is skipped keeps its old record
    // and is not dropped.
    for (const auto& [key, value] : *dictionary) presentMessageIds.insert(key);

    for (const auto& [key, value] : *dictionary) {
        ServerClientMessagePtr existing;
        if (messagesById->TryGetValue(key, existing)) {
            Fill(key, value, *existing);
            continue;
        }
        ServerClientMessagePtr record;
        if (!messagePool.empty()) {
            record = std::move(messagePool.top());
            messagePool.pop();
        } else {
            record = std::make_shared<ServerClientMessage>();
        }
        if (!Fill(key, value, *record)) {
            // Fill left the record untouched, so it goes back to the pool still blank for a later
            // entry.
            messagePool.push(std::move(record));
            continue;
        }
        messagesById->Set(record->id, record);
        Insert(record);
    }

    // Messages the server removed (a discarded one, say) leave the
    // collections. Their records are not reused: someone may still show one.
    std::vector<std::string> gone;
    // Ids are collected first because Drop removes from the dictionary being walked here.
    messagesById->ForEachEntry([&](const auto& entry) {
        if (!presentMessageIds.contains(entry.first)) gone.push_back(entry.first);
    });
    for (const std::string& id : gone) Drop(id);
}

void ServerClientMessageProvider::Insert(const ServerClientMessagePtr& message) {
    SortKey key{message->creationTimestampInMilliseconds, message->id};
    // Keys compare by time, then id. With (100, a) and (200, b) present, (100, b) gets index 1,
    // between them. The index is taken before the insertion, which invalidates the iterator.
    const auto at = std::upper_bound(sortKeys.begin(), sortKeys.end(), key);
    const auto index = at - sortKeys.begin();
    sortKeys.insert(at, std::move(key));
    messagesSortedByTimestamp.insert(messagesSortedByTimestamp.begin() + index, message);
}

void ServerClientMessageProvider::Drop(const std::string& id) {
    messagesById->Remove(id);
    // Searched by id, not by time: an update in place may have changed the record's time, while
    // its sort key keeps the one it was placed under.
    for (std::size_t i = 0; i < sortKeys.size(); ++i) {
        if (sortKeys[i].id != id) continue;
        sortKeys.erase(sortKeys.begin() + static_cast<std::ptrdiff_t>(i));
        messagesSortedByTimestamp.erase(messagesSortedByTimestamp.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

}  // namespace Halvex::ServerClientMessaging
