// Plain colour with a window at _TargetBounds, in screen pixels.
#pragma queue 3000
#pragma blend alpha
#pragma zwrite off
#pragma ztest on
#pragma cull off
#pragma property _TargetBounds 0 0 0 0
#pragma texture _MainTex

VARYING vec4 vColor;

#ifdef VERTEX
void main()
{
    gl_Position = vec4(aPosition.xy / uTargetSize * 2.0 - 1.0, aPosition.z, 1.0);
    vColor = aColor;
}
#else
uniform sampler2D _MainTex;
uniform vec4 _TargetBounds;

float Window(vec2 point, vec2 size)
{
#ifdef Has_MainTex
    vec2 uv = point / size + 0.5;
    return all(equal(uv, clamp(uv, 0.0, 1.0))) ? textureLod(_MainTex, uv, 0.0).a : 0.0;
#else
    float radius = 0.35 * min(size.x, size.y);
    float outside = length(max(abs(point) - size / 2.0 + radius, 0.0)) - radius;
    return 1.0 - smoothstep(0.0, min(radius, 0.04 * uTargetSize.x), outside);
#endif
}

void main()
{
    vec2 size = _TargetBounds.zw - _TargetBounds.xy;
    vec2 centre = _TargetBounds.xy + size / 2.0;
    float window = min(size.x, size.y) > 0.0 ? Window(gl_FragCoord.xy - centre, size) : 0.0;
    oColor = vec4(vColor.rgb, vColor.a * (1.0 - window));
}
#endif
