#pragma once

#include <string>

#include "objects/media_graph.h"
#include "objects/page_object.h"

namespace orvessa::objects {

// A sound object: its own media graph with the author's playing settings and scripts.
class TKVSound : public MediaGraph, public PageObject {
 public:
  using MediaGraph::MediaGraph;
  ObjectKind Kind() const override { return ObjectKind::kSound; }

  bool Loop = false;
  int DelayBetweenLoops = 0;
  bool PlayWithPageStart = false;
  int NumberOfLoops = 0;
  std::string FileName;
  int LoopCounter = 0;
};

}  // namespace orvessa::objects
