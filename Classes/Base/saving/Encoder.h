#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/saving/SavedKinds.h"

struct cJSON;

/// Writes the save format, which is JSON. It is a stack machine: `encodeData`, `beginMap` and `beginArray` push a
/// node, and `addEncoded` moves the top node into the one below. Most classes never see that: they are `Saved`.
///
/// An object carries its type name under "__class__". A null pointer or an empty optional is written as null, which
/// reads back as none; where a format leaves such a key out instead, its class says so with `FieldList::unlessEmpty`.
/// A list or a map leaves out an entry that points to nothing, as the decoder does, so that no reader meets a null
/// where it expects an object; a pair keeps both its places.
class Encoder {
public:
    Encoder() = default;
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder();

    template <class T, class Key>
    void add(const T& value, const Key& key) {
        encodeData(value);
        addEncoded(key);
    }

    template <class T>
    void add(const T& element) {
        encodeData(element);
        addEncoded();
    }

    void beginMap();
    void beginArray();

    void addEncoded();
    void addEncoded(std::string_view key);
    void addEncoded(saved::Integer auto key) { addEncoded(std::to_string(static_cast<long long>(key))); }

    template <class T>
    void encodeData(const T& value) {
        if constexpr (saved::Integer<T> || std::floating_point<T>) {
            push(static_cast<double>(value));
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            push(std::string_view(value));
        } else if constexpr (saved::Object<T>) {
            pushObject(value);
        } else if constexpr (saved::Struct<T>) {
            beginMap();
            listFieldsOf(const_cast<T&>(value));
        } else if constexpr (std::is_pointer_v<T> || saved::Owner<T> || saved::Optional<T>) {
            value ? encodeData(*value) : pushNull();
        } else if constexpr (saved::Pair<T>) {
            beginArray();
            add(value.first);
            add(value.second);
        } else if constexpr (saved::Map<T>) {
            encodeMap(value.begin(), value.end());
        } else if constexpr (saved::Sequence<T>) {
            encodeArray(value.begin(), value.end());
        } else {
            push(value);
        }
    }

    template <class Iterator>
    void encodeArray(Iterator first, Iterator last) {
        for (beginArray(); first != last; ++first) {
            if (!saved::pointsToNothing(*first)) add(*first);
        }
    }

    template <class Iterator>
    void encodeMap(Iterator first, Iterator last) {
        for (beginMap(); first != last; ++first) {
            if (!saved::pointsToNothing(first->second)) add(first->second, first->first);
        }
    }

    /// The text of the top node; nothing when there is none.
    std::optional<std::string> createString(bool formatted) const;
    /// When it fails, the file that was there is untouched.
    bool saveToFile(const std::string& path, bool formatted) const;

private:
    template <class T, class List = FieldList>
    void listFieldsOf(T& value) {
        List field(*this);
        value.listFields(field);
    }

    void push(double number);
    void push(bool flag);
    void push(std::string_view text);
    void push(const engine::Vec2& vector);
    void push(const engine::Size& size);
    void push(const engine::Color3B& color);
    void push(const engine::Color4B& color);
    void push(const engine::Color4F& color);
    void pushObject(const engine::Serializable& object);
    void pushNull();
    cJSON* pop();

    std::vector<cJSON*> stack_;  ///< Each node is the root of a tree that the encoder owns.
};
