/*
 * Sorts request and reply types into the groups that decide how they are queued, saved and
 * delivered.
 */
#include "Base/server/QRSTypesHelper.h"

#include <algorithm>

namespace {

struct Range {
    int first;
    // A range written with one number covers just that number: {200} runs from 200 to 200.
    int last = first;
};

/// As the server defines them; it knows a few that this client never sends.
constexpr Range kEventTypes[] = {
    {200},        {1050},       {1052, 1054}, {1057},       {1199, 1202}, {1204, 1222}, {1224, 1232},
    {1234, 1252}, {1254, 1261}, {1263, 1264}, {1267, 1276}, {1278, 1280}, {1282, 1302}, {1330, 1341},
    {1343, 1378}, {1380},       {1382, 1387}, {1389, 1391}, {1393, 1401},
};

}  // namespace

bool QRSTypesHelper::isEvent(RequestType type) {
    const int number = static_cast<int>(type);
    // Both ends belong to the range: 1054 is an event, 1055 is not.
    return std::ranges::any_of(kEventTypes, [=](Range range) { return range.first <= number && number <= range.last; });
}

bool QRSTypesHelper::shouldPersistMessageInCache(RequestType type) {
    // A transient event is queued like the others, but the cache manager removes it when it loads
    // its files at a start.
    return isEvent(type) && type != RequestType::TransientEvent;
}

bool QRSTypesHelper::isServerMessage(ResponseType type) {
    return type == ResponseType::LumiqHubPurchases || type == ResponseType::OfferWallReward ||
           type == ResponseType::SurveyPayout;
}
