// The picture, blurred: sampleNum samples along each axis, spread over blurRadius pixels to either side.
precision highp float;

uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

varying vec2 v_texCoord;
varying vec4 v_color;

// A loop must have constant bounds.
const float kMostSamples = 16.0;

void main() {
    float samples = clamp(floor(sampleNum), 1.0, kMostSamples);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float row = 0.5; row < kMostSamples; row++) {
        if (row > samples) break;
        for (float column = 0.5; column < kMostSamples; column++) {
            if (column > samples) break;
            vec2 offset = vec2(column, row) / samples * 2.0 - 1.0;
            float weight = (1.0 - abs(offset.x)) * (1.0 - abs(offset.y));
            sum += texture2D(u_texture, v_texCoord + offset * blurRadius / resolution) * weight;
            weights += weight;
        }
    }
    gl_FragColor = v_color * sum / weights;
}
