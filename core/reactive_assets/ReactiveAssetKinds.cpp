/*
 * Fills the given registry with the concrete asset classes, one template instantiation per class,
 * so it must run before data files naming these kinds are loaded.
 */
#include "core/reactive_assets/ReactiveAssetKinds.h"

#include "core/reactive_assets/BasicReactiveAssets.h"

namespace Halvex::ReactiveAssets {

void RegisterReactiveAssetKinds(Platform::Assets::KindRegistry& kinds) {
    // The class and its string are separate arguments that the compiler cannot compare; a
    // mismatched pair would register one class under another's name.
    kinds.Register<ObjectHashSetReactiveAsset>("ObjectHashSetReactiveAsset");
    kinds.Register<LayoutRectReactiveAsset>("LayoutRectReactiveAsset");
    kinds.Register<ScrollViewReactiveAsset>("ScrollViewReactiveAsset");
    kinds.Register<StringReactiveAsset>("StringReactiveAsset");
    kinds.Register<TransformReactiveAsset>("TransformReactiveAsset");
    kinds.Register<BoolReactiveAsset>("BoolReactiveAsset");
    kinds.Register<ColorReactiveAsset>("ColorReactiveAsset");
    kinds.Register<FloatReactiveAsset>("FloatReactiveAsset");
    kinds.Register<IntReactiveAsset>("IntReactiveAsset");
    kinds.Register<Vector2ReactiveAsset>("Vector2ReactiveAsset");
    kinds.Register<Vector3ReactiveAsset>("Vector3ReactiveAsset");
}

}  // namespace Halvex::ReactiveAssets
