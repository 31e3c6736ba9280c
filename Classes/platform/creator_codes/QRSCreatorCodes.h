#pragma once

#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "engine/core/Ref.h"

class QRSResponse;

/// Asks the server whether a creator's code is valid, and hands its answer to the `CreatorCodesController`. A reply
/// that fails, or that comes while no game is loaded, is dropped.
class QRSCreatorCodes : public engine::Ref, public ObserverEventHandler {
public:
    static QRSCreatorCodes& get();
    QRSCreatorCodes();

    /// Leaves at once rather than with the next batch.
    void checkCreatorCode(double timestamp, std::string_view code, std::string_view platform);

private:
    void responseReceived(const QRSResponse& response);
};
