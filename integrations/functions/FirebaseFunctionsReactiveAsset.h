#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/sdk/functions/CloudFunctions.h"

namespace Halvex::FirebaseHelpers {

// How start-up steps and scenes reach the cloud-functions client.
class FirebaseFunctionsReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<Platform::Sdk::Functions::CloudFunctions> {};

}  // namespace Halvex::FirebaseHelpers
