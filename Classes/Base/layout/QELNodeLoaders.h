#pragma once

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

class CEFlowLayout;
struct QELLoadingSettings;

/// The node factory's steps: each reads one group of a record's keys into a node.
namespace qel {

/// What a record's lengths are measured against.
struct Measure {
    engine::Size reference;  ///< Of the relative parts.
    float scale;             ///< Of the absolute parts.

    Measure operator/(float factor) const { return {reference / factor, scale / factor}; }
};

using Record = engine::ValueMap;

void loadPosition(engine::Node& node, const Record& record, Measure measure);
void loadContentSize(engine::Node& node, const Record& record, Measure measure);
/// The keys of every class. It sizes only a node that has no size yet.
void loadNode(engine::Node& node, const Record& record, Measure measure);
void loadRGBAPart(engine::Node& node, const Record& record);

void loadSprite(engine::Sprite& sprite, const Record& record, bool useFrameCache, Measure measure);
void loadSprite9(engine::NineSliceSprite& sprite, const Record& record, bool useFrameCache, Measure measure);
void loadLabelTTF(engine::Label& label, const Record& record, Measure measure);
void loadLabelBMF(engine::Label& label, const Record& record, float scale);
void loadProgressTimer(engine::ProgressTimer& timer, const Record& record);
void loadParticleSystemQuad(engine::ParticleSystem& particles, const Record& record);
void loadFlowLayout(CEFlowLayout& flow, const Record& record, const QELLoadingSettings& settings, Measure measure);

void loadMenu(engine::Menu& menu);
void loadMenuItem(engine::MenuItem& item, const Record& record, const QELLoadingSettings& settings, Measure measure);
void loadMenuImage(engine::MenuItemImage& item, const Record& record);
// These two take the item's looks from its first children.
void loadMenuSprite(engine::MenuItemSprite& item);
void loadMenuLabel(engine::MenuItemLabel& item);

}  // namespace qel
