// Reveals a sprite behind a bright, ragged front that crosses it as _Solve goes from 0 to 2.
#pragma queue 3000
#pragma blend alpha
#pragma zwrite off
#pragma ztest on
#pragma cull off
#pragma property _Solve 0
#pragma texture _MainTex

VARYING vec4 vColor;
VARYING vec4 vUv;

#ifdef VERTEX
void main()
{
    gl_Position = vec4(aPosition.xy / uTargetSize * 2.0 - 1.0, aPosition.z, 1.0);
    vColor = aColor;
    vUv = aUv;
}
#else
uniform sampler2D _MainTex;
uniform float _Solve;

void main()
{
    oColor = vColor;
#ifdef Has_MainTex
    oColor *= texture(_MainTex, vUv.xy);
#endif
    // At most 1.7, so that the glow has left by 2.
    float arrival = 0.1 + 0.75 * (vUv.z + vUv.w) + 0.08 * sin(vUv.z * 31.0) * sin(vUv.w * 27.0);
    float since = _Solve - arrival;
    oColor.rgb = mix(vec3(1.0), oColor.rgb, smoothstep(0.0, 0.3, since));
    oColor.a *= smoothstep(0.0, 0.06, since);
}
#endif
