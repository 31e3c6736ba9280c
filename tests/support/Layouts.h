#pragma once

#include <string>
#include <string_view>

#include "Base/layout/QELWidget.h"

/// A layout whose root nodes are the records in the JSON array.
QELWidget::Layout layoutOf(std::string_view records);
/// Makes that layout the one which a screen gets for "NAME.plist". Needs the application.
void defineLayout(const std::string& name, std::string_view records);
