// The picture in gray.
precision highp float;

uniform sampler2D u_texture;

varying vec2 v_texCoord;
varying vec4 v_color;

const vec3 kLuminance = vec3(0.2126, 0.7152, 0.0722);

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, kLuminance)), color.a);
}
