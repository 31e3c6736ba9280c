#pragma once

#include <vector>

#include "Base/saving/Saved.h"

/// When the first-purchase offer has run, and what came of it. Times are server seconds.
class FirstPurchaseOfferState : public Saved<> {
public:
    static FirstPurchaseOfferState& get();

    void appendOccurrenceActivation(double time);
    void appendPopupShown(double time) { popupsShownInCurrentOccurrence.push_back(time); }

    void listFields(FieldList& field) override;

    /// The last is the current occurrence's.
    std::vector<double> occurrenceActivations;
    std::vector<double> popupsShownInCurrentOccurrence;
    double purchaseTimestamp = 0;
    /// Closes every one-time occurrence, for good.
    bool declined = false;
};
