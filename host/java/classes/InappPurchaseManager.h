#pragma once

#include <optional>
#include <string>

#include "host/java/StandInClass.h"

namespace host::java {

/// The phone's store. It knows every product, at a price in euros, and its purchase sheet takes no money.
class InappPurchaseManager : public StandInClass {
public:
    static constexpr int kPaid = 0;
    static constexpr int kCancelled = 6;

    explicit InappPurchaseManager(JavaSide& java);

    /// Reports an outcome, in a later frame. A purchase without a transaction id gets a new one, which is returned.
    std::string finish(const std::string& productId, int status = kPaid, std::string transactionId = {});

    /// When set, every purchase ends so without the sheet.
    std::optional<int> status;
    /// When set, a purchase shows nothing and ends only through `finish`.
    bool silent = false;

private:
    void sendPrices(const std::string& productIds);
    void showSheet(const std::string& productId);
    /// The product's name as the store lists it, in the phone's language.
    std::string listedName(const std::string& name) const;
};

}  // namespace host::java
