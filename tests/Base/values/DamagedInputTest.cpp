#include <sstream>

#include <gtest/gtest.h>

#include "Base/util/JsonHelpers.h"
#include "Base/values/MessagePack.h"
#include "Base/values/ValueExtension.h"
#include "Base/values/VariantJson.h"

using namespace datum;
namespace helpers = orvautils::json;

namespace {

const std::string kMessage = R"({"a":[1,-200,70000,0.1,2e-5,true,null],"b":{"c":"Zo\u00eb\n"}})";

/// Every beginning of the input, and the input with each of its bytes changed to every other.
void forEachDamaged(const std::string& sound, const auto& read) {
    for (std::size_t at = 0; at < sound.size(); ++at) {
        EXPECT_FALSE(read(sound.substr(0, at))) << "cut at " << at;
        std::string damaged = sound;
        while (++damaged[at] != sound[at]) read(damaged);
    }
}

TEST(DamagedInput, NoFrameUpsetsTheMessagePackReader) {
    std::ostringstream frame;
    msgpack::serialize(ValueExtension::serializeMap(helpers::toValueMap(kMessage).value()), frame);
    forEachDamaged(frame.str(), [](const std::string& bytes) {
        std::istringstream in(bytes);
        variant value;
        const bool complete = msgpack::deserialize(in, value);
        ValueExtension::deserialize(value);
        return complete;
    });
}

TEST(DamagedInput, NoTextUpsetsTheJsonReaders) {
    forEachDamaged(kMessage, [](const std::string& text) {
        std::istringstream in(text);
        variant value;
        const bool lenient = json::deserialize(in, value), strict = helpers::toValueMap(text).has_value();
        return lenient || strict;
    });
}

}  // namespace
