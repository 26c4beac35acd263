#pragma once

#include "objects/kelovarin_shape.h"
#include "objects/page_object.h"

namespace orvessa::objects {

// A shape or hot spot object: a drawn shape with the author's mouse scripts.
class TKVShape : public TKeloVarinShape, public PageObject {
 public:
  using TKeloVarinShape::TKeloVarinShape;
  ObjectKind Kind() const override { return ObjectKind::kShape; }
};

}  // namespace orvessa::objects
