#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace Platform::Engine {

class AudioMixerGroup;

// A mixer: named float parameters that code may set ("exposed parameters",
// levels in decibels), which its groups read as their attenuation. Editor
// data: an asset (kind "AudioMixer", field "exposedParameters": a list of
// {"name", "value"}) or made in code.
class AudioMixer : public Assets::Asset {
public:
    struct ExposedParameter {
        std::string name;
        float value = 0;  // the authored value, to which ClearFloat returns
        void Read(Assets::FieldReader& reader);
    };

    AudioMixer() = default;
    explicit AudioMixer(std::vector<ExposedParameter> parameters);

    // ArgumentException when the name is empty or already exposed.
    void ExposeParameter(std::string name, float defaultValue = 0.0f);
    // False (and nothing changes) when no parameter of that name is exposed
    // or the value is not finite.
    bool SetFloat(std::string_view name, float value);
    // The current value, or nothing when the parameter is not exposed.
    std::optional<float> GetFloat(std::string_view name) const;
    // Back to the authored value; false when not exposed.
    bool ClearFloat(std::string_view name);
    const std::vector<ExposedParameter>& Parameters() const { return parameters; }

    // A new group of this mixer; with no parent it is a top group.
    static std::shared_ptr<AudioMixerGroup> CreateGroup(const std::shared_ptr<AudioMixer>& mixer, std::string name,
                                                        std::shared_ptr<AudioMixerGroup> parent = nullptr,
                                                        std::string volumeParameter = {});

    void Read(Assets::FieldReader& reader) override;
    void OnLoaded() override;

private:
    struct Slot {
        std::string name;
        float defaultValue;
        float value;
    };
    const Slot* Find(std::string_view name) const;
    Slot* Find(std::string_view name);

    std::vector<ExposedParameter> parameters;
    std::vector<Slot> slots;
};

// A group of a mixer that sources output to: its level is the exposed
// parameter named by its volume parameter (0 dB when it has none or the
// parameter is missing), on top of its parent's. Asset kind
// "AudioMixerGroup": "mixer" (a reference, required), "parent" (a
// reference to a group of the same mixer), "volumeParameter", "groupName"
// (defaults to the last part of the asset's name).
class AudioMixerGroup : public Assets::Asset {
public:
    // Levels at or below this are silence.
    static constexpr float SilenceDecibels = -80.0f;

    AudioMixerGroup() = default;

    const std::string& GroupName() const { return groupName; }
    const std::shared_ptr<AudioMixer>& Mixer() const { return mixer; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent; }
    const std::string& VolumeParameter() const { return volumeParameter; }

    // This group's own level in decibels.
    float LevelDecibels() const;
    // The linear gain of this group and every group above it.
    float Gain() const;

    static float DecibelsToGain(float decibels);

    void Read(Assets::FieldReader& reader) override;
    void OnLoaded() override;

private:
    friend class AudioMixer;

    std::string groupName;
    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioMixerGroup> parent;
    std::string volumeParameter;
};

}  // namespace Platform::Engine
