// From one colour where the tunnel vanishes to another, by the distance from there and by the height on the screen.
uniform vec4 _Color0;
uniform vec4 _Color1;
uniform float _Offset;
uniform float _LinearMultiplier;
uniform float _RadialMultiplier;

vec4 Shade(vec2 uv) {
    vec2 fromMiddle = (uv - 0.5) * vec2(uSize.x / uSize.y, 1.0);
    float outwards = clamp(_Offset + _LinearMultiplier * fromMiddle.y + _RadialMultiplier * length(fromMiddle), 0.0, 1.0);
    return vec4(mix(_Color0.rgb, _Color1.rgb, outwards * (2.0 - outwards)), 1.0);
}
