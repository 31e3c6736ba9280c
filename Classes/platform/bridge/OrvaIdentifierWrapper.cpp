/*
 * Takes the install's identifier from `Native` and keeps no copy.
 */
#include "platform/bridge/OrvaIdentifierWrapper.h"

#include "Base/alerts/Native.h"

std::string OrvaIdentifierWrapper::uuidForDevice() {
    return Native::getOpenUDID();
}
