#pragma once

#include <string_view>

#include "container/container_reader.h"
#include "container/project.h"
#include "container/scramble.h"

namespace orvessa::container {

inline constexpr int kMarkerField = 11;

// Builds a Project from the fields of a container, numbered as the reader hands them over:
// header fields 0 to 10, markers at 11, per page a "FORM" marker and page fields 12 to 34,
// object headers at 35 and property fields from 36 on. It sets the running number back after
// a marker and forward to 35 or 11 where a property field turns out to be a header or marker.
// Errors that stop loading throw ContainerError naming the field.
class RecordDispatcher : public FieldHandler {
 public:
  explicit RecordDispatcher(ScrambleKey key) : key_(key) {}

  void DispatchField(std::string_view raw, int& number) override;

  Project& project() { return project_; }

 private:
  void DispatchUnscrambled(std::string_view text, int& number);
  void DispatchMarkerField(std::string_view text, int& number);
  void DispatchObjectHeader(std::string_view text, int& number);
  void DispatchPropertyField(std::string_view text, int& number);
  Page& CurrentPage();

  ScrambleKey key_;
  Project project_;
  int picture_count_ = 0;
};

// Reads a whole container into a Project (resources and appended payload stay empty).
Project LoadProject(std::string_view container);

}  // namespace orvessa::container
