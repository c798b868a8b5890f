uniform vec4 _Right;
uniform vec4 _Up;
uniform vec4 _Forward;
uniform vec4 _Leather;
uniform vec4 _Patch;

// The patches lie at the corners of an icosahedron, which are the same in each octant but for their signs. A point is on
// a patch if it is much nearer to that corner than to the next.
vec4 Shade(vec2 uv) {
    vec2 point = uv * 2.0 - 1.0;
    vec3 normal = vec3(point, -sqrt(max(0.0, 1.0 - dot(point, point))));
    vec3 onBall = abs(vec3(dot(normal, _Right.xyz), dot(normal, _Up.xyz), dot(normal, _Forward.xyz)));

    vec3 near = 0.8507 * onBall + 0.5257 * onBall.yzx;
    vec3 mirrored = 0.8507 * onBall - 0.5257 * onBall.yzx;
    float nearest = max(near.x, max(near.y, near.z));
    float middle = near.x + near.y + near.z - nearest - min(near.x, min(near.y, near.z));
    float lead = nearest - max(middle, max(mirrored.x, max(mirrored.y, mirrored.z)));

    float pixel = 2.0 / uSize.x;
    float ink = max(smoothstep(0.2 - pixel, 0.2 + pixel, lead), 0.35 * smoothstep(0.012 + pixel, 0.012 - pixel, lead));
    float light = 0.8 + 0.25 * dot(normal, vec3(-0.4, 0.5, -0.77));
    return vec4(mix(_Leather.rgb, _Patch.rgb, ink) * light, clamp((1.0 - length(point)) / pixel, 0.0, 1.0));
}
