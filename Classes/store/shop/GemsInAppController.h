#pragma once

#include <set>

/// The settings and pictures of the gem shop.
class GemsInAppController {
public:
    static GemsInAppController& get();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();
};
