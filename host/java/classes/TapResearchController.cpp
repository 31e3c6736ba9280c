#include "host/java/Dialogs.h"
#include "host/java/StandInClass.h"

namespace host::java {
namespace {

/// The survey service, whose wall is a dialog.
class TapResearchController : public StandInClass {
public:
    explicit TapResearchController(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/TapResearchController") {
        constant("isSurveyAvailable", true);
        method("showSurvey", [this] {
            java_.dialogs().show({.kind = "survey",
                                  .title = "Surveys",
                                  .message = "On a phone, a wall of surveys would open here.",
                                  .buttons = {{"Close", [this] { report("tapResearchContentDismissed"); }}}});
            report("tapResearchContentShown");
        });
    }

    void onProcessStarted() override { report("tapResearchSdkReady"); }
};

const StandInClass::Registration<TapResearchController> registration;

}  // namespace
}  // namespace host::java
