// Reproduces the page _AtlasTex, with a box of _MainTex stretched into one cell.
#pragma property _Placement 0 0 0 0
#pragma property _PastedImageScale 0 0 1 1
#pragma texture _MainTex
#pragma texture _AtlasTex

#ifdef VERTEX
void main()
{
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _AtlasTex;
uniform vec4 _Placement;        // the cell: min x, min y, max x, max y
uniform vec4 _PastedImageScale; // the box: x, y, width, height

void main()
{
    vec2 uv = gl_FragCoord.xy / uTargetSize;
    if (any(lessThan(uv, _Placement.xy)) || any(greaterThan(uv, _Placement.zw))) {
        oColor = texelFetch(_AtlasTex, ivec2(gl_FragCoord.xy), 0);
        return;
    }
    vec2 scale = _PastedImageScale.zw / (_Placement.zw - _Placement.xy);
    vec2 source = _PastedImageScale.xy + (uv - _Placement.xy) * scale;
    // Four samples, as the picture usually shrinks.
    vec2 quarter = 0.25 * scale / uTargetSize;
    vec2 across = vec2(quarter.x, -quarter.y);
    oColor = 0.25 * (textureLod(_MainTex, source + quarter, 0.0) + textureLod(_MainTex, source - quarter, 0.0) +
                     textureLod(_MainTex, source + across, 0.0) + textureLod(_MainTex, source - across, 0.0));
}
#endif
