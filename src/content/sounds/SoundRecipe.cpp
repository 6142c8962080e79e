/*
 * Turns sound recipes into audio clips registered with Assets, and wraps them in containers ready
 * to play. Each clip carries a function that runs a fresh Synthesizer over the recipe, so
 * registering one costs no synthesis.
 */
#include "content/sounds/SoundRecipe.h"

#include "engine/audio/AudioClip.h"
#include "modules/audio/AudioContainer.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Modules;

namespace {

AudioElement RegisterClip(const std::string& name, const SoundRecipe& recipe)
{
    // The recipe is captured by copy, because this function outlives the caller's reference.
    const auto makeSamples = [recipe] {
        Synthesizer synthesizer(recipe.Length, recipe.Ending);
        recipe.Compose(synthesizer);
        return synthesizer.Finish(recipe.Level);
    };
    const AudioClip clip{name, Synthesizer::SampleRate, recipe.Length, makeSamples};
    const std::string address = "Assets/Content/Audio/" + name;
    Assets::Instance().Register<AudioClip>(address, [clip] { return clip; });
    return {{address}};
}

} // namespace

AudioContainerPtr RegisterSound(const std::string& name, const SoundRecipe& recipe)
{
    auto container = std::make_shared<SimpleAudioContainer>();
    container->name = name;
    container->audioElement = RegisterClip(name, recipe);
    return container;
}

AudioContainerPtr RegisterVariants(const std::string& name, const std::vector<SoundRecipe>& recipes)
{
    auto container = std::make_shared<RandomAudioContainer>();
    container->name = name;
    // The number is taken before the push, so clips named "Pop" become "Pop0", "Pop1" and so on,
    // each with an address of its own.
    for (const SoundRecipe& recipe : recipes)
        container->audioElements.push_back(
            RegisterClip(name + std::to_string(container->audioElements.size()), recipe));
    return container;
}

} // namespace Zavrinto::Content
