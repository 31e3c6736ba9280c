#pragma once

#include "Base/layout/QELLayer.h"

/// The sub-tab of the stories screen that lists the dating experiences.
class DatingExperiencesMenu : public QELLayer {
public:
    static DatingExperiencesMenu* create();
};
