// Reads skeleton files. Every name and index is checked here, so that posing and drawing can trust the data.

#include <cmath>
#include <stdexcept>

#include <rapidjson/document.h>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// Carries any fault in the file's content straight up to `load`, so the readers need no error
// results. What was read so far is dropped on the way.
struct Corrupt : std::runtime_error {
    using runtime_error::runtime_error;
};

// The problem is copied into the exception because callers often pass a temporary string.
void require(bool condition, std::string_view problem) {
    if (!condition) throw Corrupt(std::string(problem));
}

/// A JSON value that checks its kind as it is read. A missing one reads as empty, or as the default given.
class Field {
public:
    // A JSON null counts as missing, so a parent of null reads like no parent at all.
    explicit Field(const Json* json = nullptr) : json_(json && !json->IsNull() ? json : nullptr) {}

    explicit operator bool() const { return json_ != nullptr; }

    // Looking into a missing field gives another missing one, so lookups can be chained without a
    // check at each step. The result points into the JSON document, which must outlive it.
    Field operator[](const char* key) const {
        if (!json_) return Field();
        require(json_->IsObject(), "an object was expected");
        const auto member = json_->FindMember(key);
        return Field(member == json_->MemberEnd() ? nullptr : &member->value);
    }

    std::vector<Field> items() const {
        std::vector<Field> all;
        if (!json_) return all;
        require(json_->IsArray(), "a list was expected");
        for (const Json& item : json_->GetArray()) all.emplace_back(&item);
        return all;
    }

    // A missing list has no items, so it fails here too unless `count` is 0.
    std::vector<Field> items(std::size_t count) const {
        auto all = items();
        require(all.size() == count, fmt::format("a list of {} was expected", count));
        return all;
    }

    // Members come in file order, and a name that occurs twice comes out twice.
    std::vector<std::pair<std::string, Field>> members() const {
        std::vector<std::pair<std::string, Field>> all;
        if (!json_) return all;
        require(json_->IsObject(), "an object was expected");
        for (const auto& member : json_->GetObject()) all.emplace_back(member.name.GetString(), Field(&member.value));
        return all;
    }

    std::string text(std::string_view fallback = {}) const {
        require(!json_ || json_->IsString(), "a text was expected");
        return std::string(json_ ? json_->GetString() : fallback);
    }

    float number(float fallback = 0) const {
        // The test is made on the float: 1e39 is a proper JSON number but too large for a float,
        // so it is refused.
        require(!json_ || (json_->IsNumber() && std::isfinite(json_->GetFloat())), "a number was expected");
        return json_ ? json_->GetFloat() : fallback;
    }

    // Anything but a literal true reads as false, without an error.
    bool flag() const { return json_ && json_->IsTrue(); }

    Vec2 pair(Vec2 fallback = {}) const {
        if (!json_) return fallback;
        const auto xy = items(2);
        return {xy[0].number(), xy[1].number()};
    }

    Color4F color() const {
        // Only the colour as a whole may be missing. One that is there needs all four channels,
        // each written so that 255 stands for 1: 51 becomes 0.2.
        if (!json_) return {};
        const auto rgba = items(4);
        return {rgba[0].channel(), rgba[1].channel(), rgba[2].channel(), rgba[3].channel()};
    }

    float channel() const { return number() / 255; }

private:
    const Json* json_;
};

Curve readCurve(const Field& field) {
    const std::string name = field.text("linear");
    if (name == "smooth") return Curve::Smooth;
    if (name == "step") return Curve::Step;
    require(name == "linear", "there is no curve " + name);
    return Curve::Linear;
}

// Builds the data in one pass, ordered by what refers to what: bones, then slots, then skins and
// animations. `boneNamed` and `slotNamed` search only what has been read so far, so a reference to
// something later in its own list, or to an unknown name, is an error.
class SkeletonReader {
public:
    SkeletonReader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    // Callable only on an expiring reader, because the data is moved out at the end. One reader
    // serves one file.
    SkeletonData read(const Field& file) && {
        if (const Field bounds = file["bounds"]) {
            const auto box = bounds.items(4);
            data_.bounds = {Vec2(box[0].number(), box[1].number()) * scale_,
                            Size(box[2].number(), box[3].number()) * scale_};
        }
        for (const Field& bone : file["bones"].items()) readBone(bone);
        require(!data_.bones.empty(), "it has no bones");
        for (const Field& slot : file["slots"].items()) readSlot(slot);
        for (const auto& [name, skin] : file["skins"].members()) readSkin(name, skin);
        for (const Field& animation : file["animations"].items()) readAnimation(animation);
        return std::move(data_);
    }

private:
    int boneNamed(const std::string& name) const {
        const int index = data_.findBone(name);
        require(index >= 0, "there is no bone " + name);
        return index;
    }

    int slotNamed(const std::string& name) const {
        const int index = data_.findSlot(name);
        require(index >= 0, "there is no slot " + name);
        return index;
    }

    Placement readPlacement(const Field& field) const {
        // Only the position is a length. The scale is a factor, (1, 1) when missing, and stays as
        // written.
        return {field["position"].pair() * scale_, field["rotation"].number(), field["scale"].pair({1, 1})};
    }

    void readBone(const Field& field) {
        // The bone itself is not in the list yet, so its parent must come earlier in the file.
        // That rules out cycles and lets poses be worked out in one forward pass.
        const BoneData bone{field["name"].text(), field["parent"] ? boneNamed(field["parent"].text()) : -1,
                            readPlacement(field)};
        // Grows in step with `data_.bones`, so one index serves both. The parent's matrix is
        // already complete, and one product is enough.
        setupPose_.push_back((bone.parent < 0 ? Mat4() : setupPose_[bone.parent]) * bone.setup.toMatrix());
        data_.bones.push_back(bone);
    }

    void readSlot(const Field& field) {
        // The attachment is kept as a bare name, because the skins that file it are read later.
        data_.slots.push_back({field["name"].text(), boneNamed(field["bone"].text()), field["attachment"].text(),
                               field["color"].color(), field["additive"].flag()});
    }

    void readSkin(const std::string& skinName, const Field& field) {
        auto skin = std::make_shared<Skin>(skinName);
        for (const auto& [slotName, attachments] : field.members()) {
            const int slot = slotNamed(slotName);
            for (const auto& [name, entry] : attachments.members()) {
                // The presence of vertices alone decides between a mesh and a rectangle.
                auto attachment = entry["vertices"] ? readMesh(entry, data_.slots[slot].bone) : readRectangle(entry);
                attachment->name = name;
                attachment->color = entry["color"].color();
                // The region's name defaults to the attachment's own. When the atlas has no such
                // region, the attachment is still filed, with the region it was created with.
                if (const AtlasRegion* region = atlas_.findRegion(entry["region"].text(name))) {
                    attachment->region = *region;
                }
                skin->setAttachment(slot, name, std::move(attachment));
            }
        }
        data_.skins.push_back(std::move(skin));
    }

    std::shared_ptr<Attachment> readRectangle(const Field& field) const {
        auto rectangle = std::make_shared<RegionAttachment>();
        rectangle->placement = readPlacement(field);
        // `size` stays in the file's units and the factor goes into the placement instead: at a
        // factor of 0.5, a scale of 1 becomes 0.5. Applying it to both would count it twice.
        rectangle->placement.scale *= scale_;
        const Vec2 size = field["size"].pair();
        rectangle->size = {size.x, size.y};
        return rectangle;
    }

    std::shared_ptr<Attachment> readMesh(const Field& field, int slotBone) const {
        const auto positions = field["vertices"].items();
        // Triangles store their corners in 16 bits. With at most 65535 vertices the highest index
        // is 65534, which fits.
        require(positions.size() <= UINT16_MAX, "a mesh has too many vertices");
        const auto uvs = field["uvs"].items(positions.size());
        // Without weights each vertex gets a missing field, which has no members, so its list of
        // influences stays empty.
        const auto weights =
            field["weights"] ? field["weights"].items(positions.size()) : std::vector<Field>(positions.size());

        MeshAttachment::Shape shape;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            MeshAttachment::Vertex vertex{positions[i].pair() * scale_, uvs[i].pair()};
            // The file gives a vertex in the space of the slot's bone. It goes through the
            // skeleton's space into that of each bone that pulls on it, so that in the setup pose
            // they all put it in the same spot. With unturned bones, a vertex at (1, 0) on a slot
            // bone at (10, 0) lies at (11, 0), which is (7, 0) for a bone at (4, 0).
            const Vec2 inSkeleton = setupPose_[slotBone].apply(vertex.position);
            for (const auto& [name, share] : weights[i].members()) {
                const int bone = boneNamed(name);
                vertex.influences.push_back({bone, setupPose_[bone].inverse().apply(inSkeleton), share.number()});
            }
            shape.vertices.push_back(std::move(vertex));
        }
        for (const Field& triangle : field["triangles"].items()) {
            for (const Field& corner : triangle.items(3)) {
                const float index = corner.number();
                // Checked before the cast, since converting a float that does not fit the integer
                // type is undefined. A fraction is cut off: 2.7 means vertex 2.
                require(index >= 0 && index < static_cast<float>(positions.size()), "a triangle has no such vertex");
                shape.triangles.push_back(static_cast<std::uint16_t>(index));
            }
        }

        auto mesh = std::make_shared<MeshAttachment>();
        // The shape is const behind a shared pointer, so a copy of the mesh shares it instead of
        // copying the vertices.
        mesh->shape = std::make_shared<const MeshAttachment::Shape>(std::move(shape));
        return mesh;
    }

    /// Reads keys of the form [time, `count` values, curve]; `convert` gets a pointer to a key's first value.
    template <class Convert>
    auto readTimeline(const Field& field, std::size_t count, Convert convert) {
        Timeline<decltype(convert(&field))> timeline;
        for (const Field& key : field.items()) {
            auto parts = key.items();
            require(parts.size() == count + 1 || parts.size() == count + 2, "a key has the wrong length");
            // A key may leave out its curve. The padding puts a missing field in that place, which
            // `readCurve` takes as linear: with one value, [0.5, 90] becomes 0.5, 90 and nothing.
            parts.resize(count + 2, Field());
            const float time = parts[0].number();
            // `keyAt` does a binary search and relies on this order. Equal times are allowed and
            // make a jump: of two keys at 1, the later one counts from 1 on. `valueAt` still never
            // divides by zero, because the key after the one found is strictly later than the time
            // asked for.
            require(time >= (timeline.isEmpty() ? 0 : timeline.keys.back().time), "keys are out of order");
            timeline.keys.push_back({time, convert(&parts[1]), readCurve(parts.back())});
            lastKeyTime_ = std::max(lastKeyTime_, time);
        }
        return timeline;
    }

    // Positions pass the file's scale as the factor; scales pass 1, as they are not lengths.
    Timeline<Vec2> readPairs(const Field& field, float factor) {
        return readTimeline(field, 2, [=](const Field* xy) { return Vec2(xy[0].number(), xy[1].number()) * factor; });
    }

    // Each channel becomes a timeline of its own, read from the same keys. All four are therefore
    // empty or filled together, which is why a clip tests only alpha before it reads them all.
    Timeline<float> readChannel(const Field& field, int channel) {
        return readTimeline(field, 4, [=](const Field* rgba) { return rgba[channel].channel(); });
    }

    Timeline<std::string> readNames(const Field& field) {
        return readTimeline(field, 1, [](const Field* name) { return name->text(); });
    }

    void readAnimation(const Field& field) {
        SkeletonClip clip{.name = field["name"].text()};
        // Without the reset, an animation that gives no duration could take over the length of a
        // longer one before it.
        lastKeyTime_ = 0;
        for (const auto& [name, keys] : field["bones"].members()) {
            clip.bones.push_back({boneNamed(name), readPairs(keys["position"], scale_),
                                  readTimeline(keys["rotation"], 1, [](const Field* angle) { return angle->number(); }),
                                  readPairs(keys["scale"], 1)});
        }
        for (const auto& [name, keys] : field["slots"].members()) {
            const Field color = keys["color"];
            clip.slots.push_back({slotNamed(name), readChannel(color, 0), readChannel(color, 1), readChannel(color, 2),
                                  readChannel(color, 3), readNames(keys["attachment"])});
        }
        // The single value of a key is itself a list, with as many names as there are slots. The
        // names are turned into slot indices here, so playing needs no lookups.
        clip.drawOrder = readTimeline(field["drawOrder"], 1, [this](const Field* names) {
            std::vector<int> order;
            for (const Field& name : names->items(data_.slots.size())) order.push_back(slotNamed(name.text()));
            return order;
        });
        clip.events = readNames(field["events"]);
        // Has to follow all the timelines, since the default is the time of the latest key among
        // them: with keys up to 1.2, the clip lasts 1.2.
        clip.duration = field["duration"].number(lastKeyTime_);
        require(clip.duration >= 0, "a duration is negative");
        data_.animations.push_back(std::move(clip));
    }

    // Held by reference, so the atlas must outlive the reader. The regions found are copied into
    // the attachments.
    const Atlas& atlas_;
    const float scale_;
    SkeletonData data_;
    std::vector<Mat4> setupPose_;  ///< Of each bone read so far, in the skeleton's space.
    float lastKeyTime_ = 0;        ///< Of the animation being read.
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view fileName, const Atlas& atlas, float scale) {
    try {
        const auto text = FileUtils::get().getContents(fileName);
        require(text.has_value(), "it is missing");
        rapidjson::Document document;
        // The iterative parser keeps its stack on the heap, so deeply nested input cannot overflow
        // the call stack.
        require(!document.Parse<rapidjson::kParseIterativeFlag>(text->c_str()).HasParseError(), "it is not JSON");
        // The fields point into `document`, which lives until the reader is done. Names are copied
        // into strings, so the result does not depend on it.
        return std::make_shared<const SkeletonData>(SkeletonReader(atlas, scale).read(Field(&document)));
    } catch (const Corrupt& problem) {
        logError("The skeleton {} cannot be read: {}", fileName, problem.what());
        return nullptr;
    }
}

}  // namespace engine
