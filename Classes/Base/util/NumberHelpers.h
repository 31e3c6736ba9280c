#pragma once

/// At most 100, which is also what any part of nothing is.
float toPercent(int part, int whole);

/// Halves are rounded away from zero.
double roundToDecimalPlaces(double value, int places);
