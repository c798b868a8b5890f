// Smears the image outwards: not at all in the middle, where the walls have to be read, and most at the edges.
uniform float _OffsetLerp;

vec4 Shade(vec2 uv) {
    vec2 inwards = 0.5 - uv;
    vec2 stride = inwards * dot(inwards, inwards) * 0.11 * _OffsetLerp;

    // Neighbouring pixels start at different points of a stride, so that three samples look like twelve.
    vec2 at = uv + stride * fract(dot(floor(gl_FragCoord.xy), vec2(0.25, 0.5)));
    vec3 sum = texture(uImage, at).rgb + texture(uImage, at + stride).rgb + texture(uImage, at + 2.0 * stride).rgb;
    return vec4(sum / 3.0, 1.0);
}
