#pragma once

#include <string>

/// The maker's support e-mail address, which players are pointed to when they need help: the text "supportEmail" of the
/// parameters, or "support@lumiq.game" when that is missing or empty.
std::string supportEmailAddress();
