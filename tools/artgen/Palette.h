/*
 * Defines the named colour constants that sprite drawing code picks from. Each one is built by
 * Rgba::Hex from a six-digit literal that reads as red, green, blue, so Gold, 0xffc62e, is red
 * 255, green 198, blue 46. Nothing here holds state or needs a call order. Being inline constexpr,
 * the constants are computed at compile time and can be included in many sources without duplicate
 * definitions.
 */
#pragma once

#include "tools/artgen/Canvas.h"

// The one palette every sprite is drawn from: a near-black outline, earthy
// mine colours and one bright family per currency, so an icon, its gem and
// its rock always match.
namespace Halvex::Cragwight::Tools::Artgen::Palette {

// Dark but not pure black: it keeps a slight violet tint, with blue (0x20) as the highest channel.
inline constexpr Rgba Outline = Rgba::Hex(0x1a1020);
inline constexpr Rgba White = Rgba::Hex(0xffffff);
inline constexpr Rgba Black = Rgba::Hex(0x000000);

// The four earth tones rise in brightness in every channel from EarthDark to EarthRim. Keep that
// order when retuning one, or shading built from them turns inside out.
inline constexpr Rgba EarthDark = Rgba::Hex(0x3f281d);
inline constexpr Rgba Earth = Rgba::Hex(0x6b4530);
inline constexpr Rgba EarthLight = Rgba::Hex(0x8a5c3c);
inline constexpr Rgba EarthRim = Rgba::Hex(0xc08a58);
// Both tunnel tones are darker than EarthDark, so dug-out space reads as lying behind the earth
// around it.
inline constexpr Rgba Tunnel = Rgba::Hex(0x2a1b14);
inline constexpr Rgba TunnelDark = Rgba::Hex(0x1e130e);
// Darker than Outline in every channel.
inline constexpr Rgba Fog = Rgba::Hex(0x0c0a10);
inline constexpr Rgba FogSpeck = Rgba::Hex(0x1c1726);
inline constexpr Rgba Grass = Rgba::Hex(0x4caf50);
inline constexpr Rgba GrassDark = Rgba::Hex(0x2e7d32);

inline constexpr Rgba StoneDark = Rgba::Hex(0x4d5360);
inline constexpr Rgba Stone = Rgba::Hex(0x858e9c);
inline constexpr Rgba StoneLight = Rgba::Hex(0xc3cad4);

// Gold, Gem, Fuel and Crystal each come as dark, base and light, with no channel falling from one
// step to the next.
inline constexpr Rgba GoldDark = Rgba::Hex(0xb07a10);
inline constexpr Rgba Gold = Rgba::Hex(0xffc62e);
inline constexpr Rgba GoldLight = Rgba::Hex(0xfff0a0);

inline constexpr Rgba GemDark = Rgba::Hex(0x17804a);
inline constexpr Rgba Gem = Rgba::Hex(0x35e08a);
inline constexpr Rgba GemLight = Rgba::Hex(0xc2ffdf);

inline constexpr Rgba FuelDark = Rgba::Hex(0xb2311a);
inline constexpr Rgba Fuel = Rgba::Hex(0xff6f2a);
inline constexpr Rgba FuelLight = Rgba::Hex(0xffd08a);

inline constexpr Rgba CrystalDark = Rgba::Hex(0x5a34b8);
inline constexpr Rgba Crystal = Rgba::Hex(0x9a66ff);
inline constexpr Rgba CrystalLight = Rgba::Hex(0xe0d0ff);

inline constexpr Rgba CoalDark = Rgba::Hex(0x202024);
inline constexpr Rgba Coal = Rgba::Hex(0x3a3a42);
inline constexpr Rgba IronDark = Rgba::Hex(0x5a4a44);
inline constexpr Rgba Iron = Rgba::Hex(0xa08a80);
inline constexpr Rgba IronRust = Rgba::Hex(0xc0643a);

inline constexpr Rgba Skin = Rgba::Hex(0xf2b88a);
inline constexpr Rgba SkinDark = Rgba::Hex(0xc98662);
inline constexpr Rgba Overalls = Rgba::Hex(0x2f6fd0);
inline constexpr Rgba OverallsLight = Rgba::Hex(0x62a0ff);
inline constexpr Rgba Helmet = Rgba::Hex(0xffcf3a);
inline constexpr Rgba Shirt = Rgba::Hex(0x35a35a);
inline constexpr Rgba ShirtLight = Rgba::Hex(0x6bd68a);
inline constexpr Rgba Wood = Rgba::Hex(0x9c6a3a);
inline constexpr Rgba WoodDark = Rgba::Hex(0x6a4424);
inline constexpr Rgba Metal = Rgba::Hex(0x9aa4b2);
inline constexpr Rgba MetalDark = Rgba::Hex(0x3e4652);
inline constexpr Rgba MetalLight = Rgba::Hex(0xdde3ea);

inline constexpr Rgba Imp = Rgba::Hex(0xe0383a);
inline constexpr Rgba ImpLight = Rgba::Hex(0xff8a7a);
inline constexpr Rgba Brute = Rgba::Hex(0x6b3a9e);
inline constexpr Rgba BruteLight = Rgba::Hex(0xa46be0);
inline constexpr Rgba Eye = Rgba::Hex(0xffe84a);

inline constexpr Rgba Accent = Rgba::Hex(0x3c8dde);
inline constexpr Rgba AccentLight = Rgba::Hex(0x8cc8ff);
inline constexpr Rgba Danger = Rgba::Hex(0xe8453a);
inline constexpr Rgba Health = Rgba::Hex(0x4cd964);
inline constexpr Rgba HealthBack = Rgba::Hex(0x2a1f2e);

// This family is listed base, light, dark, unlike the material families above, which start with
// the dark tone.
inline constexpr Rgba Button = Rgba::Hex(0x3fb65a);
inline constexpr Rgba ButtonLight = Rgba::Hex(0x7ee08f);
inline constexpr Rgba ButtonDark = Rgba::Hex(0x23813b);
// Nearly grey: its channels differ by at most 14, so it stands apart from the green Button family.
inline constexpr Rgba Disabled = Rgba::Hex(0x7a7f88);
inline constexpr Rgba DisabledLight = Rgba::Hex(0xa4a9b1);
inline constexpr Rgba Panel = Rgba::Hex(0x2b2438);
inline constexpr Rgba PanelLight = Rgba::Hex(0x4b3f63);
inline constexpr Rgba Bar = Rgba::Hex(0x1d1727);

}  // namespace Halvex::Cragwight::Tools::Artgen::Palette
