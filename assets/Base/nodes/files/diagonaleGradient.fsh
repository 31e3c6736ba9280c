// The picture's shape, painted from corner to corner. For a node that blends with straight alpha.
precision highp float;

uniform sampler2D u_texture;
uniform vec3 upperLeftColor;
uniform vec3 lowerRightColor;

varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_place;

void main() {
    vec3 paint = mix(upperLeftColor, lowerRightColor, (v_place.x + v_place.y) / 2.0);
    gl_FragColor = vec4(paint, v_color.a * texture2D(u_texture, v_texCoord).a);
}
