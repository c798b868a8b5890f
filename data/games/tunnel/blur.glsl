// Smears the image outwards: not at all in the middle, where the walls have to be read, and most at the edges.
uniform float _OffsetLerp;
uniform float _Strength;

// The stride, across and up, from which the smear hides the sharp image: where the smear, two strides long, reaches
// two of the pixels made at the phone's size, as under that what is made at a share of the pixels is itself a little
// blurred.
uniform vec2 _SharpStride;

// Where the sharp image may show through at all; beyond it, the smear is opaque.
uniform vec4 _SeeThrough;

vec4 Shade(vec2 uv) {
    vec2 inwards = 0.5 - uv;
    vec2 stride = inwards * dot(inwards, inwards) * _Strength * _OffsetLerp;

    // Neighbouring pixels start at different points of a stride, so that three samples look like twelve.
    vec2 at = uv + stride * fract(dot(floor(gl_FragCoord.xy), vec2(0.25, 0.5)));
    vec3 sum = texture(uImage, at).rgb + texture(uImage, at + stride).rgb + texture(uImage, at + 2.0 * stride).rgb;
    bool seen = all(greaterThan(uv, _SeeThrough.xy)) && all(lessThan(uv, _SeeThrough.zw));
    return vec4(sum / 3.0, seen ? clamp(length(stride / _SharpStride), 0.0, 1.0) : 1.0);
}
