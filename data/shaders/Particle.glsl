// A particle's texture, or a disc without one. It keeps off objects that are marked with its _StencilMask.
#pragma queue 3000
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma stencil avoid
#pragma property _Color 1 1 1 1
#pragma property _Softness 0.4
#pragma property _StencilMask 4
#pragma texture _MainTex

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;

void main()
{
    gl_Position = ClipPosition();
    vColor = VERTEX_COLOR * _Color;
    vUv = aUv.xy;
}
#else
uniform sampler2D _MainTex;
uniform float _Softness; // the share of the radius over which the disc fades

void main()
{
    oColor = vColor;
#ifdef Has_MainTex
    oColor *= texture(_MainTex, vUv);
#else
    oColor.a *= clamp((1.0 - length(vUv * 2.0 - 1.0)) / max(_Softness, 0.01), 0.0, 1.0);
#endif
}
#endif
