// Copies the world's picture and draws a line around what is marked as outlined: outside its silhouette, and where
// one part of it stands well in front of another.

VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform mediump sampler2D uColor;
uniform mediump sampler2D uOutlined;
uniform highp sampler2D uDepth;
uniform vec4 uLine;       // The width in x and y of the picture, and in the world at a distance of 1.
uniform vec4 uLineColor;
uniform vec4 uLens;       // Near, far, and 1 in perspective.

out vec4 oColor;

const int Directions = 5;

float depthAt(vec2 uv) {
    float stored = textureLod(uDepth, uv, 0.0).r;
    return uLens.z > 0.5 ? uLens.x * uLens.y / mix(uLens.y, uLens.x, stored) : mix(uLens.x, uLens.y, stored);
}

void main() {
    oColor = textureLod(uColor, vUv, 0.0);

    vec2 steps[Directions];
    vec2 marks[Directions];
    float strongest = 0.0;
    for (int i = 0; i < Directions; ++i) {
        float angle = 3.14159265 * float(i) / float(Directions);
        steps[i] = vec2(cos(angle), sin(angle)) * uLine.xy;
        marks[i] = vec2(textureLod(uOutlined, vUv + steps[i], 0.0).r, textureLod(uOutlined, vUv - steps[i], 0.0).r);
        strongest = max(strongest, max(marks[i].x, marks[i].y));
    }
    if (strongest <= 0.0) {
        return;
    }

    float depth = depthAt(vUv);
    float width = uLine.z * (uLens.z > 0.5 ? depth : 1.0);
    float outer = 0.0;
    float inner = 0.0;
    for (int i = 0; i < Directions; ++i) {
        vec2 ahead = depth - vec2(depthAt(vUv + steps[i]), depthAt(vUv - steps[i]));
        // What stands in front of an outlined thing is not drawn on.
        vec2 reach = marks[i] * step(-6.0 * width, ahead);
        outer += reach.x + reach.y;
        // On a slope the two sides cancel; at a step they do not.
        float gap = min(ahead.x + ahead.y, max(ahead.x, ahead.y));
        inner += smoothstep(2.4 * width, 4.8 * width, gap) * (ahead.x > ahead.y ? marks[i].x : marks[i].y);
    }
    float own = textureLod(uOutlined, vUv, 0.0).r;
    // An effect in front fades all marks alike: only the rise from this one to its neighbours is a silhouette.
    float line = max(min(outer * 0.7, 1.0) * max(strongest - own, 0.0), min(inner * 0.4, 0.92) * own);
    oColor = mix(oColor, vec4(uLineColor.rgb, 1.0), line * uLineColor.a);
}

#endif
