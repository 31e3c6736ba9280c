#pragma once

#include "store/rewards/GameResource.h"

/// An amount of gems.
class GemsResource : public GameResource {
public:
    static constexpr std::string_view SERIALIZABLE_NAME = "gems";

    using GameResource::GameResource;

    std::string getResourceName() const override { return std::string(SERIALIZABLE_NAME); }
    void collect() override;
    /// Takes exactly the amount, whatever the factor.
    void spend(double factor) override;
    std::string getAnalyticsName() const override { return "Gems"; }
};
