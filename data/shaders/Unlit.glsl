// Vertex colour, tint and texture, blended over what is behind: contact shadows, decals, trails.
#pragma queue 3000
#pragma blend alpha
#pragma zwrite off
#pragma ztest on
#pragma cull off
#pragma property _Color 1 1 1 1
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

void main()
{
    oColor = vColor;
#ifdef Has_MainTex
    oColor *= texture(_MainTex, vUv);
#endif
}
#endif
