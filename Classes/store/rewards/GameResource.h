#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// An amount of a currency, from a record such as {"type": "gems", "amount": 50}.
class GameResource {
public:
    /// Null when the record's "type" names no currency.
    static std::shared_ptr<GameResource> determineAndCreateResource(const engine::ValueMap& record);

    explicit GameResource(const engine::ValueMap& record);
    virtual ~GameResource() = default;

    virtual std::string getResourceName() const = 0;
    virtual void collect() = 0;
    virtual void spend(double factor) = 0;
    virtual std::string getAnalyticsName() const = 0;

    int amount;

private:
    using Constructor = std::shared_ptr<GameResource> (*)(const engine::ValueMap&);

    template <class Resource>
    static std::shared_ptr<GameResource> createResource(const engine::ValueMap& record) {
        return std::make_shared<Resource>(record);
    }

    static const std::map<std::string_view, Constructor> fromParametersConstructors;
};
