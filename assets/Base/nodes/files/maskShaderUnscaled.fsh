// The picture, cut to a mask that is centred on it and keeps its own size.
precision highp float;

uniform sampler2D u_texture;
uniform sampler2D mask;
uniform vec2 textureToMaskRatio;

varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_place;

void main() {
    vec2 fromCentre = (v_place - 0.5) * textureToMaskRatio;
    float inside = step(max(abs(fromCentre.x), abs(fromCentre.y)), 0.5);
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * texture2D(mask, fromCentre + 0.5).a * inside;
}
