#pragma once

#include <memory>

#include "platform/reactive/CollectionEvents.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/Subject.h"

namespace Platform::Reactive {

// The count-changed stream of a collection. It keeps the count it last
// published itself, so "notify the current count" on subscription never
// reaches back into a collection that may be gone.
class CountStream final {
public:
    explicit CountStream(int count) : count(count) {}

    void Publish(int newCount) {
        count = newCount;
        subject->OnNext(newCount);
    }
    void Complete() { subject->OnCompleted(); }

    static ObservablePtr<int> Observe(const std::shared_ptr<CountStream>& stream,
                                      NotifyCurrentCount notifyCurrentCount);

private:
    class WithCurrent;

    int count;
    std::shared_ptr<Subject<int>> subject = std::make_shared<Subject<int>>();
};

class CountStream::WithCurrent final : public IObservable<int> {
public:
    explicit WithCurrent(std::shared_ptr<CountStream> stream) : stream(std::move(stream)) {}

protected:
    DisposablePtr SubscribeCore(std::shared_ptr<IObserver<int>> observer) override {
        observer->OnNext(stream->count);
        return stream->subject->Subscribe(std::move(observer));
    }

private:
    std::shared_ptr<CountStream> stream;
};

inline ObservablePtr<int> CountStream::Observe(const std::shared_ptr<CountStream>& stream,
                                               NotifyCurrentCount notifyCurrentCount) {
    if (notifyCurrentCount == NotifyCurrentCount::Yes) return std::make_shared<WithCurrent>(stream);
    return stream->subject;
}

}  // namespace Platform::Reactive
