/*
 * Calls whichever member function was stored; an empty handler does nothing.
 */
#include "Base/layout/Handler.h"

void Handler::operator()(engine::Ref& target, engine::MenuItem& sender) const {
    if (plain_) (target.*plain_)();
    if (constant_) (target.*constant_)();
    if (withSender_) (target.*withSender_)(sender);
}
