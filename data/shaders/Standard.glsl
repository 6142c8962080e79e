// The world: vertex colours under a warm sun and a cool sky. All lighting is worked out per vertex, so that a pixel
// costs one shadow look-up and little else.
#pragma stencil write
#pragma property _Color 1 1 1 1
#pragma property _DesaturateStrength 0
#pragma property _StencilMask 0
#pragma property _Mode 0
#pragma property _ReceiveShadow 1
#pragma property _ReceiveShadowMode 1
#pragma property _MaterialQuality 2
#pragma texture _MainTex
#pragma texture _AmbientOcclusionTex
#pragma keywords Desaturate ShadowNone ShadowFiltered QualityLow QualityMedium UseSpecular UseCubeMap
#pragma enabled Opaque ReceiveShadow UseAmbientOcclusionMap UseVertexBrightness

#if defined(SHADOWS) && defined(ReceiveShadow) && !defined(ShadowNone)
#define SHADOWED
#endif
#if defined(Has_AmbientOcclusionTex) && defined(UseAmbientOcclusionMap) && !defined(QualityLow)
#define OCCLUDED
#endif
#if !defined(QualityLow) && !defined(QualityMedium)
#define GLOSSY
#endif

uniform vec2 uShadowTexel;
uniform float _DesaturateStrength;

VARYING vec4 vColor; // in the shade when SHADOWED, else as lit
#ifdef SHADOWED
VARYING vec3 vSunlight;
VARYING vec3 vShadowPoint;
#endif
#if defined(Has_MainTex) || defined(OCCLUDED)
#define TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform mat4 uWorldToShadow;

void main()
{
    vec4 world = WorldPosition();
    vec3 normal = normalize(mat3(MODEL) * aNormal);
    vec4 albedo = VERTEX_COLOR * _Color;
    gl_Position = uViewProjection * world;

    vec3 ambient = albedo.rgb * mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
    vec3 sunlight = albedo.rgb * uSunColor * max(dot(normal, -uSunDirection), 0.0);
#if defined(UseVertexBrightness) && !defined(QualityLow)
    // Walls darken towards the ground, which seats them on it.
    ambient *= 1.0 - 0.14 * (1.0 - abs(normal.y)) * (1.0 - clamp(world.y / 3.0, 0.0, 1.0));
#endif
#if defined(UseSpecular) && defined(GLOSSY)
    sunlight += uSunColor * 0.35 * pow(max(dot(normal, -normalize(uSunDirection + uViewDirection)), 0.0), 24.0);
#endif
#if defined(UseCubeMap) && defined(GLOSSY)
    // The sky is a plain colour, so no real cube map is needed to mirror it.
    ambient = mix(ambient, uSkyAmbient, 0.3 * pow(max(1.0 - abs(dot(normal, uViewDirection)), 0.0), 2.0));
#endif

#ifdef SHADOWED
    vColor = vec4(ambient, albedo.a);
    vSunlight = sunlight;
    // Lifting the point off its face keeps the face from shading itself.
    vShadowPoint = (uWorldToShadow * vec4(world.xyz + normal * uShadowTexel.y, 1.0)).xyz;
#else
    vColor = vec4(ambient + sunlight, albedo.a);
#endif
#ifdef TEXTURED
    vUv = aUv.xy;
#endif
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _AmbientOcclusionTex;

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;

float Sunshine()
{
#ifdef ShadowFiltered
    vec3 offset = vec3(0.75, 0.35, 0.0) * uShadowTexel.x;
    vec3 across = vec3(-offset.y, offset.x, 0.0);
    return 0.25 * (texture(uShadowMap, vShadowPoint + offset) + texture(uShadowMap, vShadowPoint - offset) +
                   texture(uShadowMap, vShadowPoint + across) + texture(uShadowMap, vShadowPoint - across));
#else
    return texture(uShadowMap, vShadowPoint);
#endif
}
#endif

void main()
{
    oColor = vColor;
#ifdef OCCLUDED
    oColor.rgb *= texture(_AmbientOcclusionTex, vUv).r;
#endif
#ifdef SHADOWED
    oColor.rgb += vSunlight * Sunshine();
#endif
#ifdef Has_MainTex
    oColor *= texture(_MainTex, vUv);
#endif
#ifdef Desaturate
    oColor.rgb = Desaturated(oColor.rgb, _DesaturateStrength);
#endif
#ifdef Opaque
    oColor.a = 1.0;
#endif
}
#endif
