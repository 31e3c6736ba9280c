// The picture in gray, cut to a mask that is stretched over it.
precision highp float;

uniform sampler2D u_texture;
uniform sampler2D mask;

varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_place;

const vec3 kLuminance = vec3(0.2126, 0.7152, 0.0722);

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord) * texture2D(mask, v_place).a;
    gl_FragColor = vec4(vec3(dot(color.rgb, kLuminance)), color.a);
}
