/*
 * Sets up the scenes that audio tests run in: the tick provider is bound and the context started
 * before the main scene is loaded with the audio bindings. The accessors search the current main
 * scene or the loaded objects at each call, so they still answer correctly after LoadMainScene has
 * replaced the scene.
 */
#include "tests/modules/support/AudioTest.h"

#include "engine/scene/SceneManager.h"
#include "modules/tick/TickProvider.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Modules;

AudioTest::AudioTest()
{
    Context().Bind<TickProvider>().As<ITickProvider>();
    Context().Start();
    LoadMainScene();
}

void AudioTest::LoadMainScene()
{
    const auto install = [this](Container& container) { _installer.InstallBindings(container); };
    SceneManager::Instance().LoadSceneNow({"Main", [](Scene&) {}, install}, LoadSceneMode::Single);
}

IAudioService& AudioTest::Audio()
{
    return SceneManager::Instance().MainScene().Context().Resolve<IAudioService>();
}

AudioMixer& AudioTest::Mixer()
{
    return SceneManager::Instance().MainScene().Context().Resolve<AudioMixer>();
}

AudioSource& AudioTest::Source(SourceIndex index)
{
    // The enumerators count from 0, so Looping asks for the fourth source found.
    return *SceneManager::Instance().FindObjectsOfType<AudioSource>().at(index);
}

std::shared_ptr<SimpleAudioContainer> AudioTest::Sound(const std::string& name, float length)
{
    // Name and length are captured by copy, because the factory can run after this call has
    // returned.
    Assets::Instance().Register<AudioClip>(name, [=] { return AudioClip{.Name = name, .Length = length}; });
    auto container = std::make_shared<SimpleAudioContainer>();
    container->name = name;
    container->audioElement = AudioElement{{name}};
    return container;
}

} // namespace Testing
