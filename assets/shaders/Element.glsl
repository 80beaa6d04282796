// Every mesh and sprite of the world. There are no vertex attributes: an index names a slot of the piece table and a
// vertex within it, so that any number of different meshes go into one draw call. See PieceBatch.

const int SlotBits = 10;
const int TableWidth = 2048;

const int Unlit = 1;
const int Water = 2;
const int Additive = 4;
const int Outlined = 8;
const int SeeThrough = 16;
const int Textured = 32;
const int OnGround = 64;
const int OneSided = 128;

uniform mat4 uToClip;  // From positions relative to the camera, as all here are.
uniform mat4 uToShadow;
uniform vec4 uForward;  // w is 1 in perspective.

vec3 awayFromCamera(vec3 position) {
    return uForward.w > 0.5 ? normalize(position) : uForward.xyz;
}

#ifndef SHADOW
centroid VARYING vec3 vPosition;
centroid VARYING vec3 vNormal;
centroid VARYING vec4 vColor;
VARYING vec3 vLocal;  // The place in the mesh, or for a sprite in the atlas.
flat VARYING vec4 vEmission;  // w is the cut-off.
flat VARYING float vGloss;
flat VARYING int vFlags;
#endif

#ifdef VERTEX

uniform highp sampler2D uPieces;
uniform highp usampler2D uVertices;

ivec2 texelAt(int index) {
    return ivec2(index % TableWidth, index / TableWidth);
}

vec4 field(int index) {
    return texelFetch(uPieces, texelAt((gl_VertexID >> SlotBits) * 8 + index), 0);
}

void main() {
    vec4 info = field(3);  // First vertex, flags, gloss, atlas page.
    int vertex = (int(info.x) + (gl_VertexID & ((1 << SlotBits) - 1))) * 2;
    uvec4 first = texelFetch(uVertices, texelAt(vertex), 0);
    vec3 local = uintBitsToFloat(first.xyz);
    mat3x4 rows = mat3x4(field(0), field(1), field(2));
    vec3 position = vec4(local, 1.0) * rows;

#ifdef SHADOW
    gl_Position = uToShadow * vec4(position, 1.0);
#else
    vFlags = int(info.y);
    vGloss = info.z;
    vPosition = position;
    vColor = vec4((uvec4(first.w) >> uvec4(0, 8, 16, 24)) & 255u) / 255.0 * field(4);
    vEmission = field(5);
    vec4 uv = field(6);
    vLocal = (vFlags & Textured) != 0 ? vec3(mix(uv.xy, uv.zw, local.xy + 0.5), info.w) : local;

    // The cofactors keep normals upright under uneven scale.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 normal = uintBitsToFloat(texelFetch(uVertices, texelAt(vertex + 1), 0).xyz);
    normal = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * (dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0);
    vNormal = normal / max(length(normal), 1e-20);

    if ((vFlags & OnGround) != 0) {
        position -= awayFromCamera(position) * 0.09;
    }
    gl_Position = uToClip * vec4(position, 1.0);
#endif
}

#elif defined(SHADOW)

void main() {}

#else

uniform highp sampler2DShadow uShadowMap;
uniform mediump sampler2DArray uAtlas;
uniform vec4 uCamera;  // Its place in the world, and the time.
uniform vec4 uToSun;
uniform vec4 uSun;
uniform vec4 uSky;
uniform vec4 uGround;
uniform vec4 uShadow;  // Strength, a texel in the map, a texel in the world.
uniform vec4 uFocus;

layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oOutlined;

float fadeOut(float from, float to, float value) {
    return 1.0 - smoothstep(from, to, value);
}

float hash(vec2 cell) {
    vec3 p = fract(cell.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

float valueNoise(vec2 p) {
    vec2 cell = floor(p);
    vec2 t = smoothstep(0.0, 1.0, p - cell);
    return mix(mix(hash(cell), hash(cell + vec2(1, 0)), t.x), mix(hash(cell + vec2(0, 1)), hash(cell + 1.0), t.x), t.y);
}

float sunlight(vec3 normal) {
    vec3 place = (uToShadow * vec4(vPosition + normal * uShadow.z * 3.0, 1.0)).xyz * 0.5 + 0.5;
    if (uShadow.x <= 0.0 || any(greaterThan(abs(place.xy - 0.5), vec2(0.495)))) {
        return 1.0;
    }
    place.z = min(place.z, 0.9999);
    vec3 a = vec3(1.5, 0.5, 0.0) * uShadow.y;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float lit = textureLod(uShadowMap, place + a, 0.0) + textureLod(uShadowMap, place - a, 0.0) +
                textureLod(uShadowMap, place + b, 0.0) + textureLod(uShadowMap, place - b, 0.0) +
                textureLod(uShadowMap, place, 0.0);
    // Characters stay readable in the shade.
    return mix(1.0, lit * 0.2, uShadow.x * ((vFlags & Outlined) != 0 ? 0.45 : 1.0));
}

vec3 water(vec3 color, float fromShore) {
    vec2 p = vPosition.xz + uCamera.xz;
    float time = uCamera.w;
    float swell = valueNoise(p * 0.45 + time * vec2(0.10, 0.06));
    float ripple = valueNoise(p * vec2(1.3, 3.4) + swell * 1.5 - time * vec2(0.22, 0.10));
    color *= 0.96 + 0.07 * smoothstep(0.45, 0.55, swell);
    color = mix(color, vec3(1.0), 0.2 * smoothstep(0.82, 0.85, ripple) + 0.22 * (1.0 - fromShore));

    float lap = fromShore + 0.09 * sin(time * 1.3 + swell * 7.0) + 0.12 * (ripple - 0.5);
    float foam = fadeOut(0.30, 0.34, lap) + 0.55 * fadeOut(0.025, 0.05, abs(lap - 0.62));
    return mix(color, vec3(1.0), min(foam, 1.0) * 0.9);
}

vec3 lit(vec3 color) {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = dot(normal, uToSun.xyz);
    float sun = sunlight(normal);
    float direct = (0.85 * max(facing, 0.0) + 0.25 * smoothstep(0.0, 0.3, facing)) * sun;
    vec3 toCamera = -awayFromCamera(vPosition);
    if ((vFlags & Outlined) != 0) {
        // A fill light keeps faces bright whichever way they turn.
        direct += max(1.0 - direct, 0.0) * 0.65 * smoothstep(0.2, 0.9, dot(normal, toCamera));
    }
    color *= mix(uGround.rgb, uSky.rgb, normal.y * 0.5 + 0.5) + uSun.rgb * direct;

    if (vGloss > 0.0) {
        float shine = dot(normal, normalize(uToSun.xyz + toCamera));
        float rim = 1.0 - max(dot(normal, toCamera), 0.0);
        float highlight = 0.8 * smoothstep(0.980, 0.987, shine) + 0.12 * smoothstep(0.82, 0.99, shine);
        color = mix(color, vec3(1.0), vGloss * (highlight * (0.4 + 0.6 * sun) + 0.2 * rim * rim * rim));
    }
    return color;
}

bool hidesFocus() {
    vec3 toFocus = awayFromCamera(uFocus.xyz);
    float depth = dot(vPosition, toFocus);
    float focusDepth = dot(uFocus.xyz, toFocus);
    vec3 atFocus = uForward.w > 0.5 ? vPosition * focusDepth / depth : vPosition + toFocus * (focusDepth - depth);
    float hole = fadeOut(0.9, 1.0, distance(atFocus, uFocus.xyz) / uFocus.w) *
                 smoothstep(0.4, 0.55, focusDepth - depth) * smoothstep(-0.3, -0.2, vPosition.y - uFocus.y);
    float dither = fract(dot(floor(gl_FragCoord.xy), vec2(0.75487766, 0.56984029)));
    return hole > dither;
}

void main() {
    vec4 color = vColor;
#ifdef TRANSLUCENT
    vec4 texel = texture(uAtlas, vLocal);
    if ((vFlags & OneSided) != 0 && !gl_FrontFacing) {
        discard;
    }
#endif
    if ((vFlags & SeeThrough) != 0 && uFocus.w > 0.0 && hidesFocus()) {
        discard;
    }

    if ((vFlags & Water) != 0) {
        color = vec4(water(color.rgb, color.a), 1.0);
    }
    if ((vFlags & Unlit) == 0) {
        color.rgb = lit(color.rgb);
    }
    color.rgb += vEmission.rgb;

    if (vEmission.w > 0.0) {
        float left = valueNoise(vLocal.xz * 7.0 + vLocal.y * vec2(5.0, -6.0)) - vEmission.w;
        if (left < 0.0) {
            discard;
        }
        color.rgb = mix(vec3(1.0, 0.97, 0.85), color.rgb, smoothstep(0.03, 0.08, left));
    }

#ifdef TRANSLUCENT
    color = clamp(color, 0.0, 1.0);
    color.rgb *= color.a;
    if ((vFlags & Textured) != 0) {
        color *= texel;
    }
    oColor = vec4(color.rgb, (vFlags & Additive) != 0 ? 0.0 : color.a);
    // Blending then fades the outlines of what lies behind.
    oOutlined = vec4(0.0, 0.0, 0.0, (vFlags & OnGround) != 0 ? 0.0 : color.a);
#else
    oColor = vec4(color.rgb, 1.0);
    oOutlined = vec4((vFlags & Outlined) != 0 ? 1.0 : 0.0);
#endif
}

#endif
