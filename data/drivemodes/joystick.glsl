uniform float _Radius;
uniform float _PuckFloatX;
uniform float _PuckFloatY;
uniform float _Reach;
uniform vec4 _Tint;
// Where across the screen, in screen widths, the touch began; the stick is drawn the same wherever that was.
uniform float _StartX;

float Inside(float distanceToMiddle, float radius) {
    return clamp((radius - distanceToMiddle) * uSize.x + 0.5, 0.0, 1.0);
}

// A glowing ball, tied to the centre by a faint stalk.
vec4 Shade(vec2 uv) {
    vec2 point = uv - 0.5;
    vec2 puck = -vec2(_PuckFloatX, _PuckFloatY);
    puck *= min(1.0, _Reach / max(length(puck), 1e-4));

    float along = clamp(dot(point, puck) / max(dot(puck, puck), 1e-6), 0.0, 1.0);
    float stalk = 0.3 * Inside(distance(point, puck * along), _Radius * 0.7);

    float fromPuck = distance(point, puck);
    float glow = max(0.0, 1.0 - fromPuck / max(_Radius * 1.68, 1e-4));
    float ball = Inside(fromPuck, _Radius);
    float shine = max(0.0, 1.0 - distance(point, puck + _Radius * vec2(-0.35, 0.4)) / max(_Radius, 1e-4));

    return vec4(mix(_Tint.rgb, vec3(1.0), 0.4 * shine * shine * ball), clamp(stalk + 1.3 * glow * glow, ball, 1.0));
}
