attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;

uniform mat4 u_projection;
uniform vec4 u_texRect;

varying vec2 v_texCoord;
varying vec4 v_color;
// From (0, 0) at the top left of the node's picture to (1, 1), even where that is only a part of its texture.
varying vec2 v_place;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_place = (a_texCoord - u_texRect.xy) / max(u_texRect.zw, 0.00001);
}
