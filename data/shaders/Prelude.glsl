// Put before every shader, once with VERTEX defined and once with FRAGMENT.
precision highp float;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uViewDirection;
uniform vec2 uTargetSize; // in pixels
uniform float uTime;      // game seconds
uniform float uMipBias;   // of _MainTex

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv;
layout(location = 4) in vec4 aUv1;
layout(location = 5) in vec4 aUv2;
layout(location = 6) in vec4 aUv3;

#ifdef INSTANCED
layout(location = 7) in mat4 aInstanceModel;
layout(location = 11) in vec4 aInstanceColor;
#define MODEL aInstanceModel
#define VERTEX_COLOR (aColor * min(aInstanceColor, vec4(2.0, 2.0, 2.0, 1.0)))
#else
#define MODEL uModel
#define VERTEX_COLOR aColor
#endif

vec4 WorldPosition()
{
    return MODEL * vec4(aPosition, 1.0);
}

vec4 ClipPosition()
{
    return uViewProjection * WorldPosition();
}

#else
#define VARYING in

out vec4 oColor;
#endif

vec3 Desaturated(vec3 color, float strength)
{
    return mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), strength);
}
