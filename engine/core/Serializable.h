#pragma once

#include <string>

// The save format belongs to the game; the engine only leaves room for it.
class Decoder;
class Encoder;

namespace engine {

/// Something that can be written to a save and read back. Every counted object is one, so any node can be saved, and
/// created from the name of its class.
class Serializable {
public:
    /// The name that the object is saved under. A class that is saved with its type returns its plain class name.
    virtual std::string encodeType() const;
    virtual void encode(Encoder&) const {}
    virtual void initWithDecoder(Decoder&) {}
    virtual ~Serializable() = default;
};

}  // namespace engine
