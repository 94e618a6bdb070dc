#pragma once

// The level-upgrade slot: one asset per upgrade id, its value authored.
#include "game/upgrades/ProcessingPipelineLevelUpgradeConfigReactiveAsset.h"
