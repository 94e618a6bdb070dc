#include "game_presentation/startup/ContentCheck.h"

#include <utility>

namespace Halvex::Cragwight::Bootstrapping {

namespace {

std::string Lines(const std::vector<ContentBreach>& breaches) {
    std::string text = "The content breaks its consistency rules:";
    for (const ContentBreach& breach : breaches) text += "\n  " + breach.ToString();
    return text;
}

}  // namespace

std::string ContentBreach::ToString() const {
    return File + ": " + Field + ": rule " + std::to_string(Rule) + ": " + Message;
}

ContentCheckException::ContentCheckException(std::vector<ContentBreach> breaches)
    : Exception(Lines(breaches)), breaches(std::move(breaches)) {}

ContentCheck ContentCheck::Check(const Platform::Assets::AssetDatabase&) {
    return {};
}

void ContentCheck::ThrowIfBroken() const {
    if (!breaches.empty()) throw ContentCheckException(breaches);
}

}  // namespace Halvex::Cragwight::Bootstrapping
