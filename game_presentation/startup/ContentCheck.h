#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Bootstrapping {

// One breach of a consistency rule: the asset's file, the field and the rule.
struct ContentBreach {
    std::string File;
    std::string Field;
    int Rule = 0;
    std::string Message;

    // "<file>: <field>: rule <n>: <message>".
    std::string ToString() const;
};

// Content that breaks consistency rules; one line per breach.
class ContentCheckException final : public Platform::Runtime::Exception {
public:
    explicit ContentCheckException(std::vector<ContentBreach> breaches);
    const std::vector<ContentBreach>& Breaches() const { return breaches; }

private:
    std::vector<ContentBreach> breaches;
};

// The rules that the game's algorithms impose on any content, checked once
// the content has loaded (assets/README.md explains them):
//  1 with two or more levels, level 0 is never played: it must equal level 1;
//  2 with two or more waves, wave 0 is never spawned: it must equal wave 1,
//    and every wave has a monster;
//  3 every level's LevelUpCost asks for fuel ("currency-3"), the one
//    currency the level-up button follows;
//  4 the income upgrades add to pipelines that start from 0: every type is
//    Additive and every level-0 value is above 0;
//  5 the production building adds to worker production and capacity, the
//    gold building to gold production;
//  6 worker speed pipelines scale the frame time: their modifiers multiply;
//  7 the starting inventory holds only the level currencies "currency-1" to
//    "currency-3" (it is granted again at every level start);
//  8 every item of a cost or reward has a presentation config;
//  9 the beetle's reward weights add up to more than 0;
// 10 a rock count range's maximum is exclusive: it must exceed the minimum;
// 11 the mine's x = 0 column holds rocks and starts below the surface;
// 12 exactly one timed-ad manager config, unkeyed;
// 13 the entry step never times out (the player may read the terms);
// 14 turrets and the base reach the monsters: a turret from the lowest slot
//    reaches the point where monsters strike the base, and the base reaches
//    farther than any monster strikes from.
class ContentCheck {
public:
    static ContentCheck Check(const Platform::Assets::AssetDatabase& assets);

    const std::vector<ContentBreach>& Breaches() const { return breaches; }
    bool Passed() const { return breaches.empty(); }
    // ContentCheckException with every breach, when there is one.
    void ThrowIfBroken() const;

private:
    std::vector<ContentBreach> breaches;
};

}  // namespace Halvex::Cragwight::Bootstrapping
