#pragma once

namespace orvessa::objects {
class TKVButton;
class TKVEdit;
class TKVText;
}  // namespace orvessa::objects
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {

// The operations of texts, edit boxes and buttons: caption, font, colours, layout and the
// class's own switches. Each returns false for a code its class does not take.
bool ApplyTextOperation(objects::TKVText& text, const script::ObjectOperation& operation);
bool ApplyEditOperation(objects::TKVEdit& edit, const script::ObjectOperation& operation);
bool ApplyButtonOperation(objects::TKVButton& button, const script::ObjectOperation& operation);

}  // namespace orvessa::app
