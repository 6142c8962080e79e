/*
 * Keeps the pipeline's list of lights in step with which are enabled; newcomers go at the end, so
 * order tells which came last.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderPipeline.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

Quaternion Light::DefaultRotation()
{
    return Euler(52, 18, 0);
}

void Light::OnEnable()
{
    RenderPipeline::Instance().Lights.push_back(this);
}

void Light::OnDisable()
{
    // Looked up without insisting, since a light may be disabled when there is no pipeline.
    if (auto* pipeline = TryGlobal<RenderPipeline>())
        std::erase(pipeline->Lights, this);
}

} // namespace Engine
