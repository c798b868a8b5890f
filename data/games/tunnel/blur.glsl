// Smears the image outwards: not at all in the middle, where the walls have to be read, and most at the edges.
uniform float _OffsetLerp;

// Below a smear of this many of its own pixels, the sharp image shows through, as what is made at a share of the
// pixels is itself a little blurred.
const float kSharpPixels = 2.0;

vec4 Shade(vec2 uv) {
    vec2 inwards = 0.5 - uv;
    vec2 stride = inwards * dot(inwards, inwards) * 0.11 * _OffsetLerp;

    // Neighbouring pixels start at different points of a stride, so that three samples look like twelve.
    vec2 at = uv + stride * fract(dot(floor(gl_FragCoord.xy), vec2(0.25, 0.5)));
    vec3 sum = texture(uImage, at).rgb + texture(uImage, at + stride).rgb + texture(uImage, at + 2.0 * stride).rgb;
    float smear = length(2.0 * stride * uSize);
    return vec4(sum / 3.0, clamp(smear / kSharpPixels, 0.0, 1.0));
}
