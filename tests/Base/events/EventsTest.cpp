/*
 * Checks how a notification posted by name reaches the callbacks of its observers, in what order,
 * and how its data becomes the callback's parameter. Callbacks append words to a shared list,
 * which a test compares with the expected sequence straight after posting, since delivery happens
 * within the post. The harder cases change the set of observers while a post is running, or let an
 * observer outlive the application.
 */
#include "Base/events/ObserverEventHandler.h"
#include "Base/events/ProgressEvents.h"
#include "engine/input/EventDispatcher.h"
#include "tests/Base/GroundFloorTest.h"

using namespace engine;
using testing::ElementsAre, testing::HasSubstr;

namespace {

class Events : public GroundFloorTest {
protected:
    auto note(const char* word) {
        return [this, word] { heard.push_back(word); };
    }

    std::vector<std::string> heard;
    ObserverEventHandler first, second;
};

TEST_F(Events, EachObserverHearsANameOnceAndInTheOrderOfRegistration) {
    second.addObserver("ping", note("second"));
    first.addObserver("ping", note("first"));
    // This observer already listens to "ping", so the second callback is ignored and the first one
    // stays.
    first.addObserver("ping", note("dropped"));
    first.addObserver("pong", note("pong"));
    postNotification("ping");

    first.removeObserver("ping");
    first.removeObserver("neverObserved");
    // Switching off input events must not silence notifications, so both posts below are still
    // heard.
    director.getEventDispatcher().setEnabled(false);  // As during a transition.
    postNotification("ping");
    postNotification("pong");
    EXPECT_THAT(heard, ElementsAre("second", "first", "second", "pong"));
}

TEST_F(Events, ACallbackMayRemoveOrDestroyAnyObserver) {
    auto doomed = std::make_unique<ObserverEventHandler>();
    auto name = std::make_unique<std::string>("a reply whose id dies with its observer");
    const std::string id = *name;
    // The callback destroys its own observer and then the string that was passed to the post, yet
    // still reads its captured word. The post must therefore keep the running callback alive by
    // itself.
    doomed->addObserver(id, [&, word = std::string("a capture that outlives its owner")] {
        doomed.reset();
        name.reset();
        heard.push_back(word);
    });
    first.addObserver(id, [&](const void*) {
        first.removeObserver(id);
        // This happens before the second observer's turn, so its word is missing although it was
        // registered when the post began.
        second.removeAllObservers();
        heard.push_back("first");
    });
    second.addObserver(id, note("second"));

    postNotification(*name);
    postNotification(id);
    EXPECT_THAT(heard, ElementsAre("a capture that outlives its owner", "first"));
}

TEST_F(Events, AnObserverAddedDuringAPostHearsNestedPostsButNotThatOne) {
    first.addObserver("outer", [&] {
        // The post of "outer" is already under way, so "late" stays unheard.
        second.addObserver("outer", note("late"));
        second.addObserver("inner", note("inner"));
        postNotification("inner");
        heard.push_back("outer");
    });
    postNotification("outer");
    EXPECT_THAT(heard, ElementsAre("inner", "outer"));
}

struct Mixin {
    virtual ~Mixin() = default;
};
struct Screen : Ref {};
// With the polymorphic Mixin in front, the Screen part does not start at the Shop's own address,
// so a pointer handed over unconverted would fail the comparison below.
struct Shop : Mixin, Screen, ObserverEventHandler {
    bool onGems(int amount) { return (gems = amount); }
    void onOpened(Screen* screen) { opened = screen; }

    int gems = 0;
    Screen* opened = nullptr;
};

TEST_F(Events, DataArrivesAsTheParameterThatTheCallbackDeclares) {
    Shop shop;
    shop.addObserver("gems", &Shop::onGems);
    shop.addObserver("opened", &Shop::onOpened);

    postNotification("gems", 7);
    EXPECT_EQ(shop.gems, 7);
    const int eight = 8;
    postNotification("gems", &eight);
    EXPECT_EQ(shop.gems, 8);

    postNotification("opened", &shop);
    EXPECT_EQ(shop.opened, static_cast<Screen*>(&shop));
    // For a pointer parameter, missing data arrives as null and is not an error, unlike for an
    // int.
    postNotification("opened");
    EXPECT_EQ(shop.opened, nullptr);
}

TEST_F(Events, MissingOrMistypedDataIsReportedAndNotDelivered) {
    first.addObserver("gems", [&](int) { heard.push_back("gems"); });
    postNotification("gems", 7.5f);
    postNotification("gems");
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("gems"), HasSubstr("int")));
}

TEST_F(Events, ProgressCarriesOnlyTheQualifiersThatWereGiven) {
    ValueMap event;
    first.addObserver("swipe", [&](const ValueMap& data) { event = data; });

    sendEventNotification("swipe");
    EXPECT_EQ(event, (ValueMap{{"eventAmount", 1}, {"setValueIfLarger", false}}));
    sendEventNotification("swipe", 5, "gems", 0, true);
    EXPECT_EQ(
        event,
        (ValueMap{{"eventAmount", 5}, {"setValueIfLarger", true}, {"eventFilter", "gems"}, {"eventNumberFilter", 0}}));
    sendEventNotification("swipe", ValueMap{{"npcId", 3}}, 2);
    EXPECT_EQ(event["eventParameters"], Value(ValueMap{{"npcId", 3}}));
    sendEventNotification("swipe", ValueMap(), 2);
    EXPECT_FALSE(event.contains("eventParameters"));
}

// A plain TEST, so that the application's lifetime can end inside the body, before the post and
// before the observer's destructor.
TEST(EventsAtExit, AnObserverMayOutliveTheApplication) {
    const Director director;
    ObserverEventHandler survivor;
    {
        const BaseApp app;
        survivor.addObserver("ping", [] { ADD_FAILURE() << "The listener outlived the application"; });
    }
    postNotification("ping");
}

}  // namespace
