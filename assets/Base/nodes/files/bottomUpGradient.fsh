// The picture, darkening toward its bottom edge, where colorFactor of its brightness is left.
precision highp float;

uniform sampler2D u_texture;
uniform float colorFactor;

varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_place;

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(color.rgb * mix(1.0, colorFactor, v_place.y), color.a);
}
