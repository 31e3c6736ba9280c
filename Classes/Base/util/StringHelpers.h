#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text in standard strings. Case and white space mean those of ASCII.

std::string getFixedPrecisionStringFromDouble(double number, int digits);
/// Six significant digits: "2.5", "1e+06".
std::string getVariablePrecisionStringFromDouble(double number);

bool stringCaseInsensitiveIsEqual(std::string_view a, std::string_view b);
bool startsWith(std::string_view text, std::string_view prefix, bool caseSensitive = true);
bool endsWith(std::string_view text, std::string_view suffix, bool caseSensitive = true);
bool containsOnlyWhitespaceCharacters(std::string_view text);
/// Whether the whole text matches the ECMAScript pattern. An invalid pattern matches nothing.
bool validateRegex(std::string_view text, std::string_view pattern);

// The first two change the text, and return whether they found anything to replace.
bool stringReplaceFirstOriginal(std::string& text, std::string_view search, std::string_view replacement);
bool stringReplaceAllOriginal(std::string& text, std::string_view search, std::string_view replacement);
std::string stringReplaceCopy(std::string text, std::string_view search, std::string_view replacement);
std::string stringReplaceAllCopy(std::string text, std::string_view search, std::string_view replacement);

/// Fills in each "[name]" for which `valueOf` has a text. What it fills in is not searched again.
void replacePlaceholders(std::string& text, const std::function<std::string(const std::string& name)>& valueOf);

/// Empty pieces count, except one at the very end: ",a,,b," gives "", "a", "", "b".
std::vector<std::string> split(std::string_view text, char delimiter);
/// Appends to `pieces`.
void split(std::string_view text, char delimiter, std::vector<std::string>& pieces);
std::string concatenateFromVector(const std::vector<std::string>& pieces, std::string_view separator);
/// The number that the first piece begins with, or 0.
int extractFrontNumber(std::string_view text, char delimiter);

// Both give -1, 0 or 1, and take "1.2.0" to be greater than "1.2". They differ on a part that is no number: the first
// reads it as 0, the second as less than any number.
int compareVersions(std::string_view a, std::string_view b);
int compareVersionStrings(std::string_view a, std::string_view b);

/// The text, or where it has more than `characters` characters, its first ones and an ellipsis.
std::string shortenWithEllipsis(std::string_view text, std::size_t characters);

std::string toUpperCase(std::string text);
std::string toLowerCase(std::string text);
void toAlphaNumeric(std::string& text);
std::string& trimStart(std::string& text);
std::string& trimEnd(std::string& text);
std::string& trimWhitespaces(std::string& text);

/// True for what the player may not type: pictographs and their joiners, most of which `emojiAllowed` lets through.
bool checkForInvalidChar(char32_t codePoint, bool emojiAllowed);
/// Typed text without its invalid characters, those that `isLegal` (if given) refuses, and bytes that are not UTF-8.
/// Empty when only spaces are left.
std::string getStringWithLegalCharacters(std::string_view text, const std::function<bool(char32_t)>& isLegal,
                                         bool emojiAllowed);
