// The colour slider's track: every hue, and white at its end, in a capsule.
vec4 Shade(vec2 uv) {
    vec3 hue = clamp(abs(fract(uv.x + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    vec3 color = mix(mix(hue, vec3(1.0), 0.15), vec3(1.0), smoothstep(0.95, 0.965, uv.x));

    float radius = uSize.y / 2.0;
    vec2 pixel = uv * uSize;
    float inside = radius - distance(pixel, vec2(clamp(pixel.x, radius, uSize.x - radius), radius));
    return vec4(color, clamp(inside + 0.5, 0.0, 1.0));
}
