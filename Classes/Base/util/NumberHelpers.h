#pragma once

/// At most 100, which is also what any part of nothing is.
float toPercent(int part, int whole);

/// The value without its fraction, held at the ends of an int, and 0 for NaN. For what is counted from a time that a
/// server or a save names, which may be anything.
int truncateToInt(double value);

/// Halves are rounded away from zero.
double roundToDecimalPlaces(double value, int places);
