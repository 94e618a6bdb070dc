#pragma once

// The idle-income slots sit with the idle-income library; this start-up does
// not install the controller, so its slot stays empty.
#include "game/idle_income/IdleIncomeConfigReactiveAsset.h"
#include "game/idle_income/IdleIncomeControllerReactiveAsset.h"
