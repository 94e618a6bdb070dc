/*
 * Keeps named levels in decibels and turns a chain of groups into one linear gain. The mixer holds
 * two lists: the parameters as authored, and slots that pair each default with its current value;
 * lookups, changes and resets work on the slots. ExposeParameter fills both lists at once, while
 * an asset fills the first in Read and the second in OnLoaded, so its parameters can be found only
 * after OnLoaded. Groups look their level up at each call, so a changed value counts from the next
 * Gain.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <cmath>
#include <utility>

#include "platform/assets/FieldReader.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {
// A chain of groups is authored data; a cycle must not hang the mix.
constexpr int MaxGroupDepth = 64;
}  // namespace

void AudioMixer::ExposedParameter::Read(Assets::FieldReader& reader) {
    reader.ReadRequired("name", name);
    reader.Read("value", value);
}

AudioMixer::AudioMixer(std::vector<ExposedParameter> authored) {
    // Goes through ExposeParameter so that an empty or repeated name throws here too.
    for (auto& parameter : authored) ExposeParameter(parameter.name, parameter.value);
}

void AudioMixer::ExposeParameter(std::string name, float defaultValue) {
    if (name.empty()) throw Runtime::ArgumentException("An exposed parameter needs a name");
    if (Find(name) != nullptr) throw Runtime::ArgumentException("The parameter '" + name + "' is already exposed");
    // Copies the name, which the next line still needs and moves from.
    parameters.push_back({name, defaultValue});
    slots.push_back({std::move(name), defaultValue, defaultValue});
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    Slot* slot = Find(name);
    // An infinite or NaN value is refused and the old one stays, as it would otherwise spread into
    // the gain of the groups that use it.
    if (slot == nullptr || !std::isfinite(value)) return false;
    slot->value = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const Slot* slot = Find(name);
    if (slot == nullptr) return std::nullopt;
    return slot->value;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Slot* slot = Find(name);
    if (slot == nullptr) return false;
    slot->value = slot->defaultValue;
    return true;
}

const AudioMixer::Slot* AudioMixer::Find(std::string_view name) const {
    for (const Slot& slot : slots) {
        if (slot.name == name) return &slot;
    }
    return nullptr;
}

AudioMixer::Slot* AudioMixer::Find(std::string_view name) {
    // as_const selects the const overload, which does the search; without it this function would
    // call itself forever. Casting const away is valid because this object is not const here.
    return const_cast<Slot*>(std::as_const(*this).Find(name));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::CreateGroup(const std::shared_ptr<AudioMixer>& mixer, std::string name,
                                                         std::shared_ptr<AudioMixerGroup> parent,
                                                         std::string volumeParameter) {
    if (!mixer) throw Runtime::ArgumentNullException("A group needs its mixer");
    if (parent && parent->mixer != mixer)
        throw Runtime::ArgumentException("A group's parent must be of the same mixer");
    auto group = std::make_shared<AudioMixerGroup>();
    group->groupName = std::move(name);
    group->mixer = mixer;
    group->parent = std::move(parent);
    group->volumeParameter = std::move(volumeParameter);
    return group;
}

void AudioMixer::Read(Assets::FieldReader& reader) {
    parameters.clear();
    reader.Read("exposedParameters", parameters);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Compares each entry with the earlier ones only, so a pair of equal names is met once.
        for (std::size_t j = 0; j < i; ++j) {
            if (parameters[j].name == parameters[i].name)
                reader.Error("exposedParameters", "the parameter '" + parameters[i].name + "' is exposed twice");
        }
    }
}

void AudioMixer::OnLoaded() {
    // Rebuilds the slots from the authored values, so values set before a load are lost.
    slots.clear();
    for (const auto& parameter : parameters) slots.push_back({parameter.name, parameter.value, parameter.value});
}

float AudioMixerGroup::LevelDecibels() const {
    if (!mixer || volumeParameter.empty()) return 0.0f;
    return mixer->GetFloat(volumeParameter).value_or(0.0f);
}

float AudioMixerGroup::DecibelsToGain(float decibels) {
    // Negated so that NaN also gives silence; exactly -80 dB does too.
    if (!(decibels > SilenceDecibels)) return 0.0f;
    // 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10.
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::Gain() const {
    // Each group is silenced on its own: a muted group stays muted whatever
    // the levels above it.
    float gain = 1.0f;
    // Counts the steps up the chain, so parents that form a cycle end the loop after 64 groups.
    int depth = 0;
    for (const AudioMixerGroup* group = this; group != nullptr && depth < MaxGroupDepth;
         group = group->parent.get(), ++depth) {
        // Gains are multiplied and decibels not summed: a group at -80 dB under a parent at +20 dB
        // gives 0, where the sum of -60 dB would let it be heard.
        gain *= DecibelsToGain(group->LevelDecibels());
    }
    return gain;
}

void AudioMixerGroup::Read(Assets::FieldReader& reader) {
    reader.ReadRequired("mixer", mixer);
    reader.Read("parent", parent);
    reader.Read("volumeParameter", volumeParameter);
    reader.Read("groupName", groupName);
}

void AudioMixerGroup::OnLoaded() {
    if (groupName.empty()) {
        const std::string& name = Name();
        const auto slash = name.find_last_of('/');
        // An asset named "sfx/ui/click" gets the group name "click".
        groupName = slash == std::string::npos ? name : name.substr(slash + 1);
    }
}

}  // namespace Platform::Engine
