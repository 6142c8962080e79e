// A blit without a material.
#pragma texture _MainTex

VARYING vec2 vUv;

#ifdef VERTEX
void main()
{
    gl_Position = ClipPosition();
    vUv = aUv.xy;
}
#else
uniform sampler2D _MainTex;

void main()
{
    oColor = texture(_MainTex, vUv);
}
#endif
