#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Serializable.h"

class FieldList;

/// The name that a FactoryRegister gave the class, or else the class's own.
std::string savedTypeName(const std::type_info& type);

/// A class's one list of saved fields, which serves for both writing and reading:
///
///     class SessionState : public Saved<engine::Ref> { ... };
///
///     const FactoryRegister<SessionState> registration("SessionState");
///
///     void SessionState::listFields(FieldList& field) {
///         field("sessionNumAll", sessionCount_);
///         field("FTUECompleted", tutorialCompleted_);
///     }
///
/// A subclass lists its base's fields first, by calling it. The source includes "Base/saving/FieldList.h".
class SavedFields {
public:
    virtual void listFields(FieldList& field) = 0;

    void writeFields(Encoder& encoder) const;
    void readFields(Decoder& decoder);

protected:
    ~SavedFields() = default;
};

/// `Base`, which is engine::Serializable or derives from it, saved through `listFields`.
template <class Base = engine::Serializable>
class Saved : public Base, public SavedFields {
public:
    using Base::Base;

    std::string encodeType() const override { return savedTypeName(typeid(*this)); }
    void encode(Encoder& encoder) const override { writeFields(encoder); }
    void initWithDecoder(Decoder& decoder) override { readFields(decoder); }
};
