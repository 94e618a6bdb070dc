#pragma once

#include <memory>
#include <set>
#include <string>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "platform/reactive/CompositeDisposable.h"

namespace Halvex::Cragwight::Bootstrapping {

// What a run of the game came to, read from a bootstrapped run's container:
// the level and day, every currency, the workers, the monsters the defence
// killed since the summary was made (a monster that rams the base dies of
// its own impact and is not counted), the base's health and the session
// count. Text() is the short summary the headless program prints.
class GameRunSummary {
public:
    // InvalidOperationException when the container holds no bootstrapped
    // game (no level controller, say).
    explicit GameRunSummary(const std::shared_ptr<Halvex::Bootstrapping::BootstrappingContainer>& container);
    ~GameRunSummary();
    GameRunSummary(const GameRunSummary&) = delete;
    GameRunSummary& operator=(const GameRunSummary&) = delete;

    int MonstersKilled() const { return *monstersKilled; }

    // Several lines, each ending in a line break:
    //   Level 1, day 3 (day)
    //   Currencies: soft-currency 212, hard-currency 0, currency-1 60, ...
    //   Workers 2, monsters killed 5, base health 100/100
    //   Session 1
    std::string Text() const;

private:
    void Follow(const std::shared_ptr<Platform::Runtime::Object>& monster);

    std::shared_ptr<Halvex::Bootstrapping::BootstrappingContainer> container;
    std::shared_ptr<int> monstersKilled = std::make_shared<int>(0);
    // By owner, not by address: a monster that went could leave its address
    // to a new one, which would then go uncounted.
    std::set<std::weak_ptr<Platform::Runtime::Object>, std::owner_less<>> followed;
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Halvex::Cragwight::Bootstrapping
