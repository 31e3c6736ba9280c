// The picture on its way from gray (0) to its own colours (1).
precision highp float;

uniform sampler2D u_texture;
uniform float timeFactor;

varying vec2 v_texCoord;
varying vec4 v_color;

const vec3 kLuminance = vec3(0.2126, 0.7152, 0.0722);

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    vec3 gray = vec3(dot(color.rgb, kLuminance));
    gl_FragColor = vec4(mix(gray, color.rgb, clamp(timeFactor, 0.0, 1.0)), color.a);
}
