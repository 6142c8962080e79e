#include "modules/helpers/TextureUtils.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Zavrinto::Modules::TextureUtils {

using namespace Engine;

TexturePtr GetReadableTexture(Texture& texture)
{
    // A picture that is in main memory needs no trip through the device, which a run without a window may lack.
    if (!texture.Pixels().empty()) {
        TexturePtr copy = Texture::Create(texture.Width(), texture.Height(), texture.Options());
        std::ranges::copy(texture.Pixels(), copy->EditPixels().begin());
        return copy;
    }
    const RenderTexturePtr target = RenderTexture::GetTemporary(texture.Width(), texture.Height());
    Graphics::Blit(texture, *target);
    TexturePtr copy = target->ReadBack();
    RenderTexture::ReleaseTemporary(target);
    return copy;
}

} // namespace Zavrinto::Modules::TextureUtils
