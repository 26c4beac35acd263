#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvessa::script {

// The one variable store of the process: numbers, texts and booleans in three unrelated
// lists, every name in normal form. Reading a missing variable creates it with its default
// value. Safe for concurrent callers. (Formerly TValues.)
class Variables {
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

  // Without blanks, in lower case, and an index in square brackets evaluated, rounded (ties
  // to even) and written as a plain integer: "Score [ #i + 1 ]" with i = 2 is "score[3]".
  std::string NormalizeVarName(std::string_view name) const;

  // Sorted copies, for printing the variables at exit.
  std::map<std::string, double> Numbers() const;
  std::map<std::string, std::string> Strings() const;
  std::map<std::string, bool> Bools() const;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  template <class T>
  using Slots = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

  template <class T>
  T Get(Slots<T>& slots, std::string_view name);
  template <class T, class Value>
  void Set(Slots<T>& slots, std::string_view name, Value value);
  template <class T>
  std::map<std::string, T> SortedCopy(const Slots<T>& slots) const;

  IndexEvaluator index_evaluator_;
  // Taken only after a name is normalised, because an index reads other variables.
  mutable std::mutex mutex_;
  Slots<double> numbers_;
  Slots<std::string> strings_;
  Slots<bool> bools_;
};

}  // namespace orvessa::script
