#pragma once

#include <memory>
#include <optional>
#include <utility>

/// Tells the menu of a tab how to open. The menu reads them while it is created; they stay the caller's.
struct BaseTabParameters {
    virtual ~BaseTabParameters() = default;
};

/// Tells the page of a sub-tab how to open.
struct BaseTabbedMenuTabParameters {
    virtual ~BaseTabbedMenuTabParameters() = default;
};

/// Opens a tabbed menu on one of its sub-tabs.
template <class Tab>
struct BaseTabbedMenuParameters : BaseTabParameters {
    explicit BaseTabbedMenuParameters(std::optional<Tab> tabToOpen = std::nullopt,
                                      std::unique_ptr<BaseTabbedMenuTabParameters> pageParameters = nullptr)
        : tab(tabToOpen), tabParameters(std::move(pageParameters)) {}

    std::optional<Tab> tab;
    std::unique_ptr<BaseTabbedMenuTabParameters> tabParameters;
};
