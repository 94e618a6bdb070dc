#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "core/saving/IDeserializerFromPath.h"
#include "core/saving/ISerializerToPath.h"

namespace Halvex::Saving {

// The reactive assets of the two path interfaces; they add nothing.
class SerializerToPathReactiveAsset final : public ReactiveAssets::ReactiveAsset<ISerializerToPath> {};
class DeserializerFromPathReactiveAsset final : public ReactiveAssets::ReactiveAsset<IDeserializerFromPath> {};

}  // namespace Halvex::Saving
