// One cell of an atlas page, whose colours are already multiplied by their alpha.
#pragma queue 3000
#pragma blend premultiplied
#pragma zwrite off
#pragma property _Coords 0 0 1 1
#pragma property _DesaturateStrength 0
#pragma property _Clearance 0.6
#pragma texture _MainTex
#pragma keywords Desaturate

VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Coords;     // x, y, width, height
uniform float _Clearance; // the height that the lower edge is lifted to

void main()
{
    // The plane leans back, and its lower edge would sink into the ground. Sliding each corner along the view until
    // the plane stands upright changes nothing in an orthographic picture but what hides what.
    vec3 world = WorldPosition().xyz;
    vec3 up = mat3(MODEL) * vec3(0.0, 1.0, 0.0);
    float foot = world.y - up.y * aUv.y;
    float descent = max(-uViewDirection.y, 0.1);
    float toGround = max(_Clearance - foot, 0.0) / descent;
    float toUpright = length(up) * aUv.y * descent / max(length(uViewDirection.xz), 0.1);
    gl_Position = uViewProjection * vec4(world - uViewDirection * (toGround + toUpright), 1.0);
    vUv = _Coords.xy + aUv.xy * _Coords.zw;
}
#else
uniform sampler2D _MainTex;
uniform float _DesaturateStrength;

void main()
{
    oColor = texture(_MainTex, vUv, uMipBias);
#ifdef Desaturate
    oColor.rgb = Desaturated(oColor.rgb, _DesaturateStrength);
#endif
}
#endif
