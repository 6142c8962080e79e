// Sprites and letters of a canvas. The inputs are those of CanvasVertex, which also carries the two properties.
#pragma queue 3000
#pragma blend alpha
#pragma zwrite off
#pragma ztest on
#pragma cull off
#pragma property _Desaturate 0
#pragma property _Highlight 0
#pragma property _UseUIAlphaClip 0
#pragma keywords ENGINE_UI_ALPHACLIP
#pragma texture _MainTex

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec4 vShading;

#ifdef VERTEX
void main()
{
    gl_Position = vec4(aPosition.xy / uTargetSize * 2.0 - 1.0, aPosition.z, 1.0);
    vColor = aColor;
    vUv = aUv.xy;
    vShading = aUv2;
}
#else
uniform sampler2D _MainTex;

void main()
{
    vec4 color = vColor;
#ifdef Has_MainTex
    vec4 texel = texture(_MainTex, vUv);
    color *= vec4(texel.rgb, clamp(texel.a * vShading.x + vShading.y, 0.0, 1.0));
#endif
#ifdef ENGINE_UI_ALPHACLIP
    if (color.a < 0.001)
        discard;
#endif
    oColor = vec4(mix(Desaturated(color.rgb, vShading.z), vec3(1.0), vShading.w), color.a);
}
#endif
