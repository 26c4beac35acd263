#pragma once

#include <string>

#include "objects/kelovarin_shape.h"

namespace orvessa::objects {

// A shape or hot spot object: a drawn shape with the author's mouse scripts.
class TKVShape : public TKeloVarinShape {
 public:
  using TKeloVarinShape::TKeloVarinShape;

  std::string evntMDown, evntMUp, evntMEnter, evntMLeave;
};

}  // namespace orvessa::objects
