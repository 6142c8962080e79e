#include "content/Content.h"

#include "content/meshes/WorldArt.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"
#include "content/views/GenericDialogViews.h"
#include "content/views/LoadingViews.h"
#include "content/world/RenderStages.h"

namespace Zavrinto::Content {

void RegisterContent()
{
    RegisterSounds();
    RegisterSprites();
    RegisterColors();
    RegisterWorldArt();
    RegisterGraphicSettings();

    RegisterGenericDialogViews();
    RegisterLoadingViews();
}

} // namespace Zavrinto::Content
