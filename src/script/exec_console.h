#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvessa::script {

class Host;
struct Runtime;
class Variables;

// Runs each UTF-8 script text in order as a script of its own on page 1. The first error is
// written to err in UTF-8 ("Line #n: message") and ends the run with exit code 2; later texts
// do not run. 0 when all ran.
int RunExecTexts(Runtime& runtime, const std::vector<std::string>& exec_texts_utf8,
                 std::ostream& err);

// Every variable, sorted by name within each kind, numbers first, then texts, then booleans:
// '#name=value', '$name=text', '!name=True|False', one line each: names and texts in the form
// of text::OneLineText (a line break as '\n', another control byte as '\xNN').
void PrintVars(Variables& values, std::ostream& out);

// The headless front end: the texts of --exec, then the variables when asked. The exit code of
// RunExecTexts.
int RunExecConsole(const std::vector<std::string>& exec_texts_utf8, bool print_vars,
                   std::ostream& out, std::ostream& err, Host& host);

}  // namespace orvessa::script
