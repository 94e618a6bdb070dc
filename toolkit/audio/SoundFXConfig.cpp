/*
 * Fills one variant from a data reader, then reports an empty clip list or a null clip as an error
 * on the Clips field.
 */
#include "toolkit/audio/SoundFXConfig.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::Audio {

void SoundFXConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("Channel", Channel);
    reader.Read("MaxPitch", MaxPitch);
    reader.Read("MinPitch", MinPitch);
    reader.Read("MaxVolume", MaxVolume);
    reader.Read("MinVolume", MinVolume);
    reader.Read("FadeOutDuration", FadeOutDuration);
    reader.Read("IsLoop", IsLoop);
    reader.Read("Clips", Clips);
    reader.Read("TimeModifier", TimeModifier);
    reader.Read("MinTimeBetweenPlays", MinTimeBetweenPlays);
    if (Clips.empty()) reader.Error("Clips", "a sound needs at least one clip");
    // SoundFX::Play may draw any entry, so a single null one could reach the controller.
    for (const auto& clip : Clips) {
        if (!clip) reader.Error("Clips", "a clip may not be null");
    }
}

}  // namespace Halvex::Audio
