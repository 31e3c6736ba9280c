#pragma once

/// Where on the screen a player who is short of gems is offered some.
enum class QuickPurchaseMenuLocation { Middle = 0, Top = 1 };
