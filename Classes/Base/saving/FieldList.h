#pragma once

#include <string_view>

#include "Base/saving/Decoder.h"
#include "Base/saving/Encoder.h"
#include "Base/saving/OrvaObjectFactory.h"
#include "Base/saving/Saved.h"

/// What `listFields` is given: calling it with a key and a member writes the member, or reads it if the key is there.
class FieldList {
public:
    explicit FieldList(Encoder& encoder) : encoder_(&encoder) {}
    explicit FieldList(Decoder& decoder) : decoder_(&decoder) {}

    template <class T>
    void operator()(std::string_view key, T& member) {
        if (encoder_) {
            encoder_->add(member, key);
        } else {
            decoder_->get(member, key);
        }
    }

    /// As above, but a pointer or an optional that holds nothing is left out, where null would be written. It reads
    /// as above: null empties the member, and an absent key leaves it alone.
    template <class T>
    void unlessEmpty(std::string_view key, T& member) {
        if (encoder_ && !member) return;
        (*this)(key, member);
    }

    /// For what is done on one of the two ways only, such as rebuilding an index after reading.
    bool isReading() const { return decoder_ != nullptr; }

private:
    Encoder* encoder_ = nullptr;
    Decoder* decoder_ = nullptr;
};
