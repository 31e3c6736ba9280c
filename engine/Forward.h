#pragma once

// The engine's classes by name alone, for headers that only point to them.

namespace engine {

class Action;
class ActionManager;
class Application;
class ClippingNode;
class ClippingRectangleNode;
class Director;
class DrawNode;
class EditBox;
class EventDispatcher;
class EventListenerCustom;
class GLProgram;
class InputDispatcher;
class Label;
class Layer;
class Menu;
class MenuItem;
class MenuItemImage;
class MenuItemLabel;
class MenuItemSprite;
class NineSliceSprite;
class Node;
class ParticleSystem;
class ProgramState;
class ProgressTimer;
class Renderer;
class RenderTexture;
class Scene;
class Scheduler;
class Sprite;
class TextField;
class TextInput;
class Texture;
class Touch;
class VideoPlayer;
struct EventCustom;
struct SpriteFrame;

}  // namespace engine
