// The picture's shape, painted along a direction that is turned clockwise from straight up, in radians.
precision highp float;

uniform sampler2D u_texture;
uniform vec4 bottomColor;
uniform vec4 topColor;
uniform float angle;

varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_place;

void main() {
    vec2 direction = vec2(sin(angle), -cos(angle));
    float along = dot(v_place - 0.5, direction) / (abs(direction.x) + abs(direction.y)) + 0.5;
    vec4 paint = mix(bottomColor, topColor, along);
    gl_FragColor = vec4(paint.rgb, 1.0) * paint.a * v_color.a * texture2D(u_texture, v_texCoord).a;
}
