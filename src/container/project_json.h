#pragma once

#include <nlohmann/json.hpp>

#include "container/container_error.h"
#include "container/project.h"

// The JSON form of a Project, documented in docs/project-json.md. Keys keep the order of the
// stored fields, hence ordered_json.
namespace orvessa::container {

// A project description that cannot become a Project; the message begins with the JSON path of
// the field, such as "pages[2].objects[5].switches.visible: expected boolean".
class ProjectJsonError : public ContainerError {
 public:
  using ContainerError::ContainerError;
};

nlohmann::ordered_json ProjectToJson(const Project& project);
Project ProjectFromJson(const nlohmann::ordered_json& json);

}  // namespace orvessa::container
