#pragma once

namespace Engine {
class SceneObject;
}

namespace Zavrinto::Content {

/// The two loading screens, the spinner and the invisible blocker.
void RegisterLoadingViews();

/// For the main scene: makes a root object the first picture, with its own canvas and InitialLoadingScreenPresenter.
void BuildInitialLoadingScreen(Engine::SceneObject& root);

} // namespace Zavrinto::Content
