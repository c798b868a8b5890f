uniform vec4 _theta[2];
uniform float _Radius_Blob;
uniform float _Orbit;
uniform vec4 _Tint;

// Four blobs on a circle, which melt into one where they meet.
vec4 Shade(vec2 uv) {
    vec4 dx = uv.x - 0.5 + _theta[0] * _Orbit;
    vec4 dy = uv.y - 0.5 - _theta[1] * _Orbit;
    vec4 nearness = _Radius_Blob * _Radius_Blob / (dx * dx + dy * dy + 1e-6);
    float field = sqrt(sqrt(dot(nearness, nearness)));

    // The step keeps the picture empty once the blobs have shrunk to nothing.
    float inside = step(0.5, field) * clamp((field - 1.0) * _Radius_Blob * uSize.x + 0.5, 0.0, 1.0);
    float glow = smoothstep(0.5, 1.3, field) * 0.5 * smoothstep(0.5, 0.44, distance(uv, vec2(0.5)));
    return vec4(mix(_Tint.rgb, vec3(1.0), 0.3 * smoothstep(1.2, 4.0, field)), max(inside, glow));
}
