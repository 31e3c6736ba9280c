#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Base/util/Shuffle.h"

namespace {

TEST(Shuffle, ReachesEveryOrderAndKeepsTheEntries) {
    getRandomEngine().seed(7);
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 300; ++round) {
        std::vector<int> list{1, 2, 3};
        shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6U);
    for (const std::vector<int>& order : orders)
        EXPECT_EQ(std::multiset<int>(order.begin(), order.end()), (std::multiset{1, 2, 3}));
}

TEST(Shuffle, LeavesShortListsAloneAndRepeatsForASeed) {
    std::vector<int> none;
    std::vector<int> one{4};
    shuffle(none);
    shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector{4});

    const auto dealt = [](unsigned seed) {
        getRandomEngine().seed(seed);
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        shuffle(list);
        return list;
    };
    EXPECT_EQ(dealt(11), dealt(11));
    EXPECT_NE(dealt(11), dealt(12));
}

}  // namespace
