#pragma once

namespace Halvex::SceneManagement {

// What hiding a scene does with it: unloads it (the usual case), or keeps it
// loaded and only hides it (a pop-up background, a page that is costly to
// build again).
//     BindPage("s_ShopPage", {.CanBeClosedWithBackGesture = true}, SceneUnload::Fully, nullptr, nullptr);
enum class SceneUnload : bool { Fully, NeverFully };

}  // namespace Halvex::SceneManagement
