/*
 * Draws a gallery of nodes on one screen, each on a captioned tile, and checks that every tile has
 * been painted on. The constructor first renders two pictures to files, which the later nodes load
 * by name. The methods for pictures, clips, motion and texts then pass their nodes to show, which
 * places them and records their tiles. The test lets time pass for the moving ones, takes a
 * screenshot and counts pixels tile by tile.
 */
#include "engine/core/PropertyList.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/text/EditBox.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextField.h"
#include "tests/render/PixelTest.h"

using namespace engine;

namespace {

constexpr Color3B kPlum = Color3B::hex(0x2B1740);
// The check counts pixels that differ from this colour, so a node drawn wholly in it would pass
// for one that drew nothing.
constexpr Color3B kTile = Color3B::hex(0x4A2F66);
constexpr Color3B kCoral = Color3B::hex(0xFF5A79);
constexpr Color3B kTeal = Color3B::hex(0x19B8B0);
constexpr Color3B kGold = Color3B::hex(0xFFC247);

/// Every kind of node on one screen, each on a tile of its own.
class NodeGallery : public PixelTest {
protected:
    static constexpr Size kTileSize{250, 200};

    NodeGallery() {
        add(block(kPlum, {{}, view.getFrameSize()}));

        DrawNode* art = disc(80, kCoral);
        art->drawDot({-28, 20}, 10, Color4B(kPlum));
        art->drawDot({28, 20}, 10, Color4B(kPlum));
        art->drawSegment({-30, -30}, {30, -22}, 6, Color4B(colors::kWhite));
        // The disc has a radius of 80 around the origin, so a square from -82 to 82 holds it with
        // 2 to spare on each side. The node isn't added to the scene; it serves only to make the
        // files.
        art->renderToTexture({-82, -82}, {164, 164}, colors::kTransparent)->saveToFile("face.png");

        // The same node is used again; without this the face would also appear in the panel.
        art->clear();
        art->drawRoundedRect({0, 0, 90, 90}, 28, Color4B(kGold));
        // Inset by 6 on each side with a corner radius of 28 - 6 = 22, which leaves a gold border
        // of even width around the corners too.
        art->drawRoundedRect({6, 6, 78, 78}, 22, Color4B(kTeal));
        art->renderToTexture({}, {90, 90}, colors::kTransparent)->saveToFile("panel.png");
    }

    static DrawNode* disc(float radius, Color3B color) {
        DrawNode* node = DrawNode::create();
        node->drawDot({}, radius, Color4B(color));
        return node;
    }

    // The text box is the tile less 20 each way, 230 by 180, so centred words wrap or shrink
    // before they reach the tile's edge.
    static Label* text(const std::string& words, float size = 28, std::string_view font = "NotoSans-Regular") {
        return createLabelTTF(DisplayText(words), font, size, kTileSize - Size(20, 20), TextHAlignment::Center,
                              TextVAlignment::Center);
    }

    static Sprite* face() { return Sprite::create("face.png"); }

    // Puts a node on the next free tile and returns it with its own type, so that the caller can
    // go on setting it up in place.
    template <class T>
    T& show(const std::string& caption, T* node) {
        const int index = static_cast<int>(tiles.size());
        // Three tiles to a row, filled downwards. Index 4 is in column 1 of row 1: x = 20 + 269 =
        // 289 and y = 1572 - 252 = 1320. The steps leave gaps of 19 across and 52 down.
        const Rect tile({20.f + index % 3 * 269, 1572.f - index / 3 * 252}, kTileSize);
        tiles.emplace_back(caption, tile);
        add(block(kTile, tile));
        // The caption is centred 22 below the tile, in the gap between the rows. On the tile
        // itself it would count as paint and hide a node that drew nothing.
        add(text(caption, 22)).setPosition(tile.center().x, tile.minY() - 22);
        add(node).setPosition(tile.center());
        return *node;
    }

    void showPictures() {
        show("sprite", face());
        show("turned about Y", face()).setRotationY(55);
        show("nine-slice", NineSliceSprite::create("panel.png")).setContentSize({230, 120});

        auto& radial = show("radial timer", ProgressTimer::create(face()));
        radial.setPercentage(65);
        auto& bar = show("bar timer", ProgressTimer::create(face()));
        bar.setType(ProgressTimer::Type::Bar);
        bar.setMidpoint({0, 0});
        // With a change rate of 0 in x and 1 in y only the height follows the percentage, starting
        // from the midpoint at the bottom.
        bar.setBarChangeRate({0, 1});
        bar.setPercentage(65);

        auto& shapes = show("draw node", DrawNode::create());
        shapes.drawRoundedRect({-100, -70, 120, 90}, 24, Color4B(kTeal));
        shapes.drawSolidRect({40, -70, 60, 60}, Color4B(kCoral, 160));
        shapes.drawSegment({-90, 60}, {90, 10}, 8, Color4B(kGold));
        shapes.drawLine({-90, 85}, {90, 60}, {});

        show("render texture", face()->renderToTextureAutoFit(Color4B(kTeal), 10, 10, 10, 10));
    }

    void showClips() {
        // The clip spans -100 to 50 across and -40 to 50 up, while the face reaches about 80 from
        // the origin each way, so it is cut at the right, the top and the bottom.
        show("rectangle clip", ClippingRectangleNode::create({-100, -40, 150, 90})).addChild(face());

        auto& stencil = show("stencil", ClippingNode::create(text("Aa", 130, "NotoSans-Bold")));
        // The letters are surrounded by transparent pixels; the threshold keeps those out of the
        // stencil, so the gold disc shows only inside the letters.
        stencil.setAlphaThreshold(0.5f);
        stencil.addChild(disc(85, kGold));

        auto& inverted = show("inverted stencil", ClippingNode::create(disc(40, {})));
        // Now the child shows where the stencil is not: a teal ring between the radii 40 and 85.
        inverted.setInverted(true);
        inverted.addChild(disc(85, kTeal));
    }

    void showMotion() {
        // The description must be written before the particle system is created from it. Its
        // texture is the face that the constructor saved.
        data.write("fountain.plist", printPropertyList(ValueMap{{"texture", "face.png"},
                                                                {"maxParticles", 30},
                                                                {"life", 1},
                                                                {"angle", ValueVector{90, 180}},
                                                                {"speed", 90},
                                                                {"startSize", 16},
                                                                {"endSize", 44},
                                                                {"spinSpeed", ValueVector{0, 90}}}));
        show("particles", ParticleSystem::create("fountain.plist"));

        // Five seconds outlast the test's wait of 1.1, so the still is on show when the picture is
        // taken.
        const ValueMap still{{"image", "face.png"}, {"seconds", 5}};
        data.write("film.plist", printPropertyList(ValueMap{{"stills", ValueVector{still}}}));
        auto& video = show("video", VideoPlayer::create());
        // show places a node by its anchor, so the middle of the video has to be its anchor to
        // land in the middle of the tile.
        video.setAnchorPoint(anchor::kCenter);
        video.setContentSize({230, 130});
        video.setKeepAspectRatioEnabled(true);
        video.setFileName("film.mp4");
        video.play();
    }

    void showTexts() {
        show("wrapped", text("Meet me at the lantern market, at eight?"));
        show("shrunk", text("This text is far too long for its tile, so it shrinks until all of it fits.", 60))
            .setOverflow(TextOverflow::Shrink);
        // The line mixes scripts, among them Arabic, which runs from right to left. The couple is
        // one emoji joined from several code points and the flag is a pair of them, so drawing
        // code point by code point would give separate pictures.
        show("fallback, emoji",
             text("Привет مرحبا สวัสดี\n😍 👩‍❤️‍👨 🇮🇹 ★", 32,
                  "NotoSans-Italic"));

        Label& fancy = show("outline, shadow", text("+250", 76, "NotoSans-Bold"));
        fancy.setTextColor(kCoral);
        fancy.enableOutline(colors::kWhite, 4);
        fancy.enableShadow(colors::kBlack, {4, -6}, 8);
        show("strikethrough", text("$19.99", 48)).enableStrikethrough();

        // The font has a single character, 111, which is "o", and its glyph is the whole face.
        // Three advances of 170 at a scale of 0.4 are 204 wide, which fits the tile.
        data.write("faces.fnt",
                   "common lineHeight=164\npage id=0 file=\"face.png\"\n"
                   "char id=111 x=0 y=0 width=164 height=164 xadvance=170\n");
        Label& faces = show("bitmap font", Label::create(DisplayText("ooo\noo")));
        faces.setBitmapFont("faces.fnt");
        faces.setScale(0.4f);

        auto& box = show("edit box", EditBox::create({230, 50}));
        box.setFont("NotoSans-Regular", 30);
        box.setString("A name that runs out of its box");
        // Opened so that the box is drawn while it is being edited, with a text longer than the
        // box is wide.
        box.openKeyboard();
        show("text field", TextField::create("Say something sweet…", "NotoSans-Regular", 30, {230, 180}));

        Menu& menu = show("menu", Menu::create());
        menu.addChild(MenuItemLabel::create(text("Tap me", 40, "NotoSans-Bold")));
    }

    // Filled by show in the order of its calls. The number of entries picks the place of the next
    // tile, and the test reads the rectangles back to count pixels.
    std::vector<std::pair<std::string, Rect>> tiles;
};

TEST_F(NodeGallery, EveryKindOfNodeDraws) {
    // The order of these calls fixes the place of each tile. The 21 tiles fill seven rows, the
    // last at y = 1572 - 6 * 252 = 60; an eighth row would fall below the screen.
    showPictures();
    showClips();
    showMotion();
    showTexts();
    // Longer than the particles' life of 1 second, so the fountain is well under way, and shorter
    // than the video's still.
    player.wait(1.1);
    screenshot("node-gallery");

    const Shot shot = look();
    for (const auto& [caption, tile] : tiles) {
        int painted = 0;
        for (int y = tile.minY(); y < tile.maxY(); ++y) {
            for (int x = tile.minX(); x < tile.maxX(); ++x) painted += shot.at(x, y) != kTile;
        }
        // A tile has 250 * 200 = 50000 pixels, so one percent of them must differ from its colour;
        // a few stray pixels don't pass for a node.
        EXPECT_GT(painted, 500) << caption;
    }
}

}  // namespace
