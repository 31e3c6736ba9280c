// The picture, faded.
precision highp float;

uniform sampler2D u_texture;
uniform float opacity;

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * opacity;
}
