#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace orvessa::script {

// The one variable store of the process: numbers, texts and booleans in three unrelated
// lists, every name in normal form. Safe for concurrent callers.
class TValues {
 public:
  // Evaluates the index expression of an array-style name such as "a[#i+1]".
  using IndexEvaluator = std::function<double(std::string_view)>;
  void SetIndexEvaluator(IndexEvaluator evaluator);

  double GetNumberVar(std::string_view name);
  void SetNumberVar(std::string_view name, double value);
  std::string GetStringVar(std::string_view name);
  void SetStringVar(std::string_view name, std::string_view value);
  bool GetBoolVar(std::string_view name);
  void SetBoolVar(std::string_view name, bool value);

  std::string NormalizeVarName(std::string_view name) const;

  // Sorted copies, for printing the variables at exit.
  std::map<std::string, double> Numbers() const;
  std::map<std::string, std::string> Strings() const;
  std::map<std::string, bool> Bools() const;
};

}  // namespace orvessa::script
