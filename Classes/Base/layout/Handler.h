#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

/// The member function that a button calls: one without arguments, or one that takes the button.
class Handler {
public:
    Handler() = default;
    template <class T>
    Handler(void (T::*method)()) : plain_(static_cast<Plain>(method)) {}
    template <class T>
    Handler(void (T::*method)() const) : constant_(static_cast<Constant>(method)) {}
    template <class T>
    Handler(void (T::*method)(engine::MenuItem&)) : withSender_(static_cast<WithSender>(method)) {}

    explicit operator bool() const { return plain_ || constant_ || withSender_; }
    /// The target must be of the class whose member this is.
    void operator()(engine::Ref& target, engine::MenuItem& sender) const;

private:
    using Plain = void (engine::Ref::*)();
    using Constant = void (engine::Ref::*)() const;
    using WithSender = void (engine::Ref::*)(engine::MenuItem&);

    Plain plain_ = nullptr;
    Constant constant_ = nullptr;
    WithSender withSender_ = nullptr;
};
