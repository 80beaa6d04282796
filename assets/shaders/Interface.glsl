// The triangles of a DrawList: plain, from the atlas, glyphs from their distance fields, or from a texture of their own.

VARYING vec3 vUv;
VARYING vec4 vColor;
flat VARYING vec4 vOutlineColor;
flat VARYING vec3 vStyle;  // Fill, outline width, additive.

#ifdef VERTEX

uniform mat4 uToClip;
uniform vec4 uOrigin;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec4 aStyle;

void main() {
    vUv = vec3(aUv, aStyle.y);
    vColor = aColor;
    vOutlineColor = aOutlineColor;
    vStyle = vec3(aStyle.x, min(aStyle.z / 255.0, 0.92), aStyle.w);
    gl_Position = uToClip * vec4(aPosition - uOrigin.xyz, 1.0);
}

#else

uniform mediump sampler2DArray uAtlas;
uniform mediump sampler2D uOwnTexture;

layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oOutlined;

const int Atlas = 1;
const int Glyph = 2;
const int OwnTexture = 3;
const float Sharpen = -0.6;

void main() {
    int fill = int(vStyle.x);
    vec4 texel = texture(uAtlas, vUv, Sharpen);
    vec4 own = texture(uOwnTexture, vUv.xy, Sharpen);
    float inside = texel.a * 2.0 - 1.0;
    float pixel = max(length(vec2(dFdx(inside), dFdy(inside))), 0.01);

    vec4 color = vec4(vColor.rgb, 1.0);
    if (fill == Glyph) {
        float letter = clamp(inside / pixel + 0.5, 0.0, 1.0);
        float outlined = vStyle.y > 0.0 ? clamp((inside + vStyle.y) / pixel + 0.5, 0.0, 1.0) : 0.0;
        color = mix(vec4(vOutlineColor.rgb, 1.0) * vOutlineColor.a * outlined, color, letter);
    } else if (fill == Atlas) {
        color *= texel;
    } else if (fill == OwnTexture) {
        color *= own;
    }
    color *= vColor.a;
    oColor = vec4(color.rgb, color.a * (1.0 - vStyle.z));
    oOutlined = vec4(0.0, 0.0, 0.0, color.a);
}

#endif
