#pragma once

#include <string>
#include <string_view>

// Searching and counting in script texts. Positions count from 1. Each operation keeps its own
// not-found value because the script engine tests for exactly that value.
//
// Quote state: the quote character toggles between outside and inside, and the operations that
// respect quotes toggle on the quote itself before they test the same position, so an
// occurrence that starts with an opening quote is never found and one that starts with a
// closing quote is.
namespace orvessa::text {

// Not-found value of the quote- and bracket-aware searches.
inline constexpr int kNotFoundOutsideQuotes = -9999;
// Not-found value of FindCharOutsideBrackets.
inline constexpr int kNotFoundOutsideBrackets = -1;

// Positions at which the text continues with sub; overlapping occurrences count and an empty
// sub counts every position.
int CountOf(std::string_view sub, std::string_view text);
// As CountOf, counting only positions outside double quotes.
int CountOutsideQuotes(std::string_view sub, std::string_view text);
// Start of the n-th occurrence, counted from the end when backward; 0 when there is none.
int NthPos(std::string_view sub, std::string_view text, int n, bool backward);

// First character of chars at bracket depth 0; "[" and "]" change the depth (which may go
// negative) and are never a match.
int FindCharOutsideBrackets(std::string_view text, std::string_view chars);
// Position of the n-th close met at depth 1; a close at depth 0 drives the depth negative.
int FindMatchingClose(std::string_view open, std::string_view close, std::string_view text, int n);
// Last character of the n-th occurrence of sub outside quotes.
int FindOutsideQuotes(char quote, std::string_view sub, std::string_view text, int n);
// Last character of the n-th occurrence of sub outside quotes and at bracket depth 0; the
// brackets are only counted outside quotes.
int FindOutsideQuotesAndParens(char quote, std::string_view open, std::string_view close, int n,
                               std::string_view text, std::string_view sub);

// Replaces every occurrence of token outside quotes, ignoring ASCII letter case; the
// replacement is inserted unchanged. Searching resumes after each inserted text, so a
// replacement that contains the token cannot make it loop.
std::string ReplaceOutsideQuotes(std::string_view text, std::string_view token,
                                 std::string_view replacement, char quote);

// Highest position at or below p holding one of / * + - ^; 0 when none.
int PrevOperatorPos(std::string_view text, int p);
// Lowest position at or above p holding one of / * + - ^; length + 1 when none.
int NextOperatorPos(std::string_view text, int p);

// Argument n (from 1) of a call written f(a,b,c), blanks and quotes kept. The last character
// of the text is never looked at and the first ")" outside quotes ends the scan, so an argument
// that holds a bracketed call is cut at that call's ")".
std::string GetCallArgument(std::string_view text, int n);

}  // namespace orvessa::text
