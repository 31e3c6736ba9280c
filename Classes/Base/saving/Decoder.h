#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/saving/OrvaObjectFactory.h"
#include "Base/saving/SavedKinds.h"

struct cJSON;

/// Reads what an Encoder wrote. `getEncoded` enters a child of the current node, and `decodeData` or `popData` leaves
/// it again. Most classes never see that: they are `Saved`.
///
/// The format has no versions. A key that is absent leaves its member alone, one that nobody asks for is ignored, and a
/// number, text or flag of the wrong kind reads as 0, false or empty, which older saves rely on. An empty "{}" or "[]"
/// holds nothing, and reads as the empty value of whichever kind is asked for. A member that holds an object or a list
/// and comes as another kind of value reads as empty too, but marks the document `isMisshapen`: its reader would
/// otherwise take it for a document that held nothing there, which for a whole game is a new player. A pointer whose
/// "__class__" names no class that it can point to reads as null, so that an older game reads a newer one's save.
/// An object that reads as none, as null or as a pointer to nothing, is left out of its map or list, and the other
/// entries are kept, so whoever walks them later finds objects only; but a null object held by value in a list, whose
/// places count, starts afresh in its place.
class Decoder {
public:
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    /// False when the file cannot be read. Whether it parsed is for `isEmpty` to say.
    bool loadFromFile(const std::string& path);
    void loadFromString(std::string_view text);
    bool isEmpty() const { return stack_.empty(); }
    /// True once an object or a list was read from a value of another kind. Null counts as absent, never as misshapen.
    bool isMisshapen() const { return misshapen_; }
    /// Marks the document misshapen unless the current value is an object, or holds nothing. For a reader that takes a
    /// whole document, whose top must be an object.
    void expectObject();

    /// Reads the member of that name, if there is one.
    template <class T>
    bool get(T& value, std::string_view key) {
        if (!getEncoded(key)) return false;
        decodeData(value);
        return true;
    }

    /// Enters the next element or member. False at the end.
    bool getEncoded();
    bool getEncoded(std::string_view key);
    /// Enters the last of a path of members, in one step.
    bool getEncoded(std::initializer_list<std::string_view> path);

    /// The name of the current member.
    bool getKey(std::string& key) const;
    template <saved::Integer Key>
    bool getKey(Key& key) const {
        key = static_cast<Key>(integerKey());
        return true;
    }

    bool isTopDataNull() const;
    void popData();

    /// Reads the current node and leaves it. A pointer gets a new object of the class that "__class__" names, or null
    /// when that is not one that it can point to; whoever passes a plain pointer owns the object.
    template <class T>
    void decodeData(T& value) {
        if constexpr (saved::Optional<T>) {
            if (!isTopDataNull()) return decodeData(value.emplace());
            value.reset();
        } else if constexpr (saved::Integer<T>) {
            value = static_cast<T>(std::is_same_v<T, int> ? readInt() : readInteger());
        } else if constexpr (saved::Object<T>) {
            expectObject();
            static_cast<engine::Serializable&>(value).initWithDecoder(*this);
        } else if constexpr (saved::Struct<T>) {
            expectObject();
            listFieldsOf(value);
        } else if constexpr (std::is_pointer_v<T> || saved::Owner<T>) {
            expectObject();
            readPointer(value);
        } else if constexpr (saved::Pair<T>) {
            expectArray();
            readElements(value.first, value.second);
        } else if constexpr (saved::Map<T>) {
            expectObject();
            readMap(value);
        } else if constexpr (saved::Sequence<T> && !std::is_same_v<T, std::string>) {
            expectArray();
            readSequence(value);
        } else {
            read(value);
        }
        popData();
    }

private:
    struct Position {
        const cJSON* node;
        const cJSON* nextChild;
    };

    template <class T, class List = FieldList>
    void listFieldsOf(T& value) {
        List field(*this);
        value.listFields(field);
    }

    template <class Pointer>
    void readPointer(Pointer& pointer) {
        using Object = std::remove_cvref_t<decltype(*pointer)>;
        std::unique_ptr<Object> object = OrvaObjectFactory::create<Object>(typeName());
        if (object) static_cast<engine::Serializable&>(*object).initWithDecoder(*this);

        if constexpr (std::is_pointer_v<Pointer>) {
            pointer = object.release();
        } else if constexpr (requires { Pointer::adopt(nullptr); }) {
            pointer = Pointer::adopt(object.release());
        } else {
            pointer = std::move(object);
        }
    }

    template <class... Element>
    void readElements(Element&... elements) {
        ((getEncoded() ? decodeData(elements) : void()), ...);
    }

    template <class T>
    static constexpr bool holdsAnObject =
        saved::Object<T> || saved::Struct<T> || std::is_pointer_v<T> || saved::Owner<T>;

    /// Leaves a null element that should hold an object.
    template <class T>
    bool skippedAsNull() {
        if (!holdsAnObject<T> || !isTopDataNull()) return false;
        popData();
        return true;
    }

    template <class Map>
    void readMap(Map& map) {
        for (map.clear(); getEncoded();) {
            typename Map::key_type key{};
            getKey(key);
            map.erase(key);
            if (skippedAsNull<typename Map::mapped_type>()) continue;
            decodeData(map[key]);
            if (saved::pointsToNothing(map[key])) map.erase(key);
        }
    }

    template <class Sequence>
    void readSequence(Sequence& elements) {
        for (elements.clear(); getEncoded();) {
            typename Sequence::value_type element{};
            decodeData(element);
            if (saved::pointsToNothing(element)) continue;
            elements.insert(elements.end(), std::move(element));
        }
    }

    void read(bool& flag);
    void read(float& number);
    void read(double& number);
    void read(std::string& text);
    void read(engine::Vec2& vector);
    void read(engine::Size& size);
    void read(engine::Color3B& color);
    void read(engine::Color4B& color);
    void read(engine::Color4F& color);
    int readInt() const;
    std::int64_t readInteger() const;
    std::int64_t integerKey() const;
    std::string_view typeName() const;

    void expectArray();
    const cJSON* current() const;
    bool enter(const cJSON* node);

    cJSON* document_ = nullptr;
    std::vector<Position> stack_;
    bool misshapen_ = false;
};
