#pragma once

#include "host/java/StandInClass.h"

namespace host::java {

/// The system alert, with up to three buttons.
class OrvaAlertDialog : public StandInClass {
public:
    explicit OrvaAlertDialog(JavaSide& java);

    /// `fields` is "title;message;first;second;third". The answer carries `tag` back.
    void spawn(std::string fields, int tag);
};

}  // namespace host::java
