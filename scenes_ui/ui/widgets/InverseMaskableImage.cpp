/*
 * Caches an altered clone of the base image's rendering material, leaving the original's stencil
 * test untouched.
 */
#include "scenes_ui/ui/widgets/InverseMaskableImage.h"

namespace Halvex::UI {

Platform::Engine::MaterialPtr InverseMaskableImage::GetMaterialForRendering() const {
    Platform::Engine::MaterialPtr usual = Image::GetMaterialForRendering();
    // Rebuilt when the cache was cleared or the base returns a different material.
    if (!inverted || invertedFrom != usual) {
        inverted = usual ? usual->Clone() : std::make_shared<Platform::Engine::Material>("Default UI Material");
        inverted->SetInt("_StencilComp", StencilNotEqual);
        invertedFrom = usual;
    }
    return inverted;
}

}  // namespace Halvex::UI
