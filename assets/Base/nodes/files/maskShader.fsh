// The picture, cut to a mask that is stretched over it.
precision highp float;

uniform sampler2D u_texture;
uniform sampler2D mask;

varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_place;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * texture2D(mask, v_place).a;
}
