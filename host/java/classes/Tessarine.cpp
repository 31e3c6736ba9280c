/*
 * Answers the game's calls to its main activity: the version, the screen lock, and the dialog for
 * quitting, which only sets `quitRequested`.
 */
#include "host/java/Dialogs.h"
#include "host/java/StandInClass.h"

namespace host::java {
namespace {

/// The main activity.
class Tessarine : public StandInClass {
public:
    explicit Tessarine(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/Tessarine") {
        // The signature is written out because the result is an object of this very class: no
        // arguments, then "L", the class's path and ";".
        addMethod("getInstance", {"()L" + path() + ";", [](const JavaArguments&) { return true; }});
        constant("getBundleVersion", "1.14.0");
        constant("getBuildNumber", "1");
        recorded("disableAutomaticScreenLock");
        recorded("enableAutomaticScreenLock");
        method("showQuitGameDialog", [this] {
            // Takes away a quit dialog that is still open, so that asking twice does not stack
            // two.
            java_.dialogs().dismiss("quit");
            java_.dialogs().show(
                {.kind = "quit",
                 .title = java_.words("Quit Lumiq?"),
                 .message = java_.words("Your matches will be here when you come back."),
                 .buttons = {{java_.words("Stay")}, {java_.words("Quit"), [this] { java_.quitRequested = true; }}}});
        });
    }
};

const StandInClass::Registration<Tessarine> registration;

}  // namespace
}  // namespace host::java
