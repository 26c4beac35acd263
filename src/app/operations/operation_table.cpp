/*
 * Maps each object operation code to one or more rows, each naming the object kinds it takes, a
 * build status and an apply function with one common signature. The adapters On, OnWidget and
 * OnScripts turn per-class operations into that signature. FindObjectOperation scans the rows in
 * order and returns the first whose code matches and whose kinds take the object, so for a code
 * with several rows the kind-specific rows must stay before that code's kAny row, as with codes 3,
 * 7 and 8. ObjectOperationReference lists every row, unbuilt ones too, and Describe names kinds in
 * kAllKinds order.
 */
#include "app/operations/operation_table.h"

#include <QWidget>

#include "app/operations/browser_operations.h"
#include "app/operations/common_operations.h"
#include "app/operations/control_operations.h"
#include "app/operations/flash_operations.h"
#include "app/operations/image_operations.h"
#include "app/operations/list_box_files.h"
#include "app/operations/list_box_operations.h"
#include "app/operations/media_operations.h"
#include "app/operations/object_operations.h"
#include "app/operations/plugin_operations.h"
#include "app/operations/script_operations.h"
#include "app/operations/shape_operations.h"
#include "objects/kv_browser.h"
#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_image.h"
#include "objects/kv_list_box.h"
#include "objects/kv_shape.h"
#include "objects/kv_text.h"
#include "objects/kv_timer.h"
#include "objects/kv_video.h"

namespace orvessa::app {
namespace {

using namespace operations;
using enum objects::ObjectKind;
using objects::TKVBrowser, objects::TKVButton, objects::TKVEdit, objects::TKVImage,
    objects::TKVListBox, objects::TKVShape, objects::TKVText, objects::TKVTimer, objects::TKVVideo;

// An operation on the class of the row's one kind; the row's kinds vouch for the cast.
template <class Object, auto Operation>
void On(QObject& object, const script::ObjectOperation& operation, const ObjectOperationContext&) {
  // The static_cast is unchecked; it is right only because FindObjectOperation chose the row by
  // the object's kind, so each On row must list just the kind whose class it names.
  Operation(static_cast<Object&>(object), operation);
}

// An operation on widgets; any other object stays as it is.
template <auto Operation>
void OnWidget(QObject& object, const script::ObjectOperation& operation,
              const ObjectOperationContext&) {
  // An object that is not a QWidget skips the operation silently, yet DoObjAction still treats the
  // row as applied and goes on to the browser reload.
  if (auto* widget = qobject_cast<QWidget*>(&object)) Operation(*widget, operation);
}

template <auto Operation>
void OnScripts(QObject& object, const script::ObjectOperation& operation,
               const ObjectOperationContext&) {
  // ObjectOf is dereferenced unchecked; this holds because every OnScripts row lists specific
  // kinds, and Takes accepts such rows only for objects whose ObjectOf is non-null.
  Operation(objects::ObjectOf(object)->Scripts, operation);
}

// A kAny row matches any QObject, even one with no page object.
constexpr auto kAny = ObjectKinds::Any();
constexpr auto kBuilt = OperationStatus::kBuilt;
// kNotBuilt rows carry a nullptr apply that DoObjAction never calls, since it checks the status
// first; such a row still stops the scan, so code 42 on an image is reported unbuilt rather than
// missing.
constexpr auto kNotBuilt = OperationStatus::kNotBuilt;

// Codes 21 and 46 name no operation.
constexpr ObjectOperationRow kRows[] = {
    {0, "DestroyObject", kAny, kBuilt, DestroyObject},
    {1, "BringToFront", kAny, kBuilt, OnWidget<BringToFront>},
    {2, "SendToBack", kAny, kBuilt, OnWidget<SendToBack>},
    {3, "SetEnabled", {kTimer}, kBuilt, On<TKVTimer, SetTimerEnabled>},
    {3, "SetEnabled", kAny, kBuilt, OnWidget<SetEnabled>},
    {4, "SetVisible", kAny, kBuilt, OnWidget<SetVisible>},
    {5, "RefreshObject", kAny, kBuilt, OnWidget<RefreshObject>},
    {6, "SetRightToLeft", kAny, kBuilt, OnWidget<SetRightToLeft>},
    {7, "MoveObject", {kVideo}, kBuilt, MoveVideo},
    {7, "MoveObject", kAny, kBuilt, OnWidget<MoveObject>},
    {8, "ResizeObject", {kImage}, kBuilt, On<TKVImage, ResizeImage>},
    {8, "ResizeObject", {kPlugin}, kBuilt, ResizePlugin},
    {8, "ResizeObject", kAny, kBuilt, OnWidget<ResizeObject>},
    {9, "SetCursor", kAny, kBuilt, SetCursor},
    {10, "SetHint", kAny, kBuilt, OnWidget<SetHint>},
    {11, "MoveToPage", kAny, kBuilt, MoveToPage},
    {12, "SetText", {kText}, kBuilt, On<TKVText, SetTextCaption>},
    {12, "SetText", {kEdit}, kBuilt, On<TKVEdit, SetEditText>},
    {12, "SetText", {kButton}, kBuilt, On<TKVButton, SetButtonCaption>},
    {13, "SetFont", {kText}, kBuilt, On<TKVText, SetTextFont>},
    {13, "SetFont", {kEdit, kButton}, kBuilt, OnWidget<SetControlFont>},
    {14, "SetFontColor", {kText}, kBuilt, On<TKVText, SetTextFontColor>},
    {14, "SetFontColor", {kEdit}, kBuilt, On<TKVEdit, SetEditFontColor>},
    {14, "SetFontColor", {kButton}, kBuilt, On<TKVButton, SetButtonFontColor>},
    {15, "SetColor", {kText}, kBuilt, On<TKVText, SetTextColor>},
    {15, "SetColor", {kEdit}, kBuilt, On<TKVEdit, SetEditColor>},
    {15, "SetColor", {kShape}, kBuilt, On<TKVShape, SetShapeFillColor>},
    {16, "SetHoverColor", {kText}, kBuilt, On<TKVText, SetTextHoverColor>},
    {16, "SetHoverColor", {kEdit}, kBuilt, On<TKVEdit, SetEditHoverColor>},
    {17, "SetClickColor", {kText}, kBuilt, On<TKVText, SetTextClickColor>},
    {18, "SetLayout", {kText}, kBuilt, On<TKVText, SetTextLayout>},
    {19, "SetAlignment", {kText}, kBuilt, On<TKVText, SetTextAlignment>},
    {20, "SetWordWrap", {kText}, kBuilt, On<TKVText, SetTextWordWrap>},
    {20, "SetWordWrap", {kButton}, kBuilt, On<TKVButton, SetButtonFocusRect>},
    {22, "SetTransparent", {kText}, kBuilt, On<TKVText, SetTextTransparent>},
    {23, "SetColorEvents", {kText}, kBuilt, On<TKVText, SetTextColorEvents>},
    {23, "SetColorEvents", {kEdit}, kBuilt, On<TKVEdit, SetEditColorEvents>},
    {24, "SetAutoSize", {kText}, kBuilt, On<TKVText, SetTextAutoSize>},
    {24, "SetAutoSize", {kEdit}, kBuilt, On<TKVEdit, SetEditAutoSize>},
    {25, "SetPasswordChar", {kEdit}, kBuilt, On<TKVEdit, SetEditPasswordChar>},
    {26, "SetMaxLength", {kEdit}, kBuilt, On<TKVEdit, SetEditMaxLength>},
    {27, "SetTabOrder", {kEdit, kButton, kBrowser}, kBuilt, OnWidget<SetControlTabOrder>},
    {28, "SetCharCase", {kEdit}, kBuilt, On<TKVEdit, SetEditCharCase>},
    {29, "SetHoverBackColor", {kEdit}, kBuilt, On<TKVEdit, SetEditHoverColor>},
    {30, "SetHoverFontColor", {kEdit}, kBuilt, On<TKVEdit, SetEditHoverFontColor>},
    {31, "SetFocusBackColor", {kEdit}, kBuilt, On<TKVEdit, SetEditFocusBackColor>},
    {32, "SetFocusFontColor", {kEdit}, kBuilt, On<TKVEdit, SetEditFocusFontColor>},
    {33, "SetAutoSelect", {kEdit}, kBuilt, On<TKVEdit, SetEditAutoSelect>},
    {34, "SetBorder", {kShape}, kBuilt, On<TKVShape, SetShapeOutlineStyle>},
    {34, "SetBorder", {kEdit}, kBuilt, On<TKVEdit, SetEditBorder>},
    {34, "SetBorder", {kBrowser}, kBuilt, On<TKVBrowser, SetBrowserBorder>},
    {35, "SetBevelInner", {kEdit}, kBuilt, On<TKVEdit, SetEditBevelInner>},
    {36, "SetBevelOuter", {kEdit}, kBuilt, On<TKVEdit, SetEditBevelOuter>},
    {37, "SetBevelKind", {kEdit}, kBuilt, On<TKVEdit, SetEditBevelKind>},
    {38, "SetDefaultButton", {kButton}, kBuilt, On<TKVButton, SetButtonDefault>},
    {39, "SetProportional", {kImage}, kBuilt, On<TKVImage, SetImageProportional>},
    {40, "SetStretch", {kImage}, kBuilt, On<TKVImage, SetImageStretch>},
    {41, "SetCenter", {kImage}, kBuilt, On<TKVImage, SetImageCenter>},
    {42, "SetLoop", {kSound}, kBuilt, SetSoundLoop},
    {42, "SetLoop", {kFlash}, kBuilt, SetFlashLoop},
    {42, "SetLoop", {kImage}, kNotBuilt, nullptr},
    {43, "SetFillStyle", {kShape}, kBuilt, On<TKVShape, SetShapeFillStyle>},
    {44, "SetLineColor", {kShape}, kBuilt, On<TKVShape, SetShapeLineColor>},
    {45, "SetFillColor", {kShape}, kBuilt, On<TKVShape, SetShapeFillColor>},
    {47, "SetInvertMode", {kShape}, kBuilt, On<TKVShape, SetShapeInvertMode>},
    {48, "SetRoundCorners", {kShape}, kBuilt, On<TKVShape, SetShapeRoundCorners>},
    {49, "Navigate", {kBrowser}, kBuilt, NavigateBrowser},
    {50, "SetVolume", {kSound}, kBuilt, SetSoundVolume},
    {51, "SetPlayWithPageStart", {kSound}, kBuilt, SetPlayWithPageStart},
    {52, "SetNumberOfLoops", {kSound}, kBuilt, SetNumberOfLoops},
    {53, "SetLoopDelay", {kSound}, kBuilt, SetLoopDelay},
    {54, "Play", {kSound, kVideo}, kBuilt, PlayMedia},
    {54, "Play", {kFlash}, kBuilt, PlayFlash},
    {55, "Pause", {kSound, kVideo}, kBuilt, PauseMedia},
    {56, "Stop", {kSound, kVideo}, kBuilt, StopMedia},
    {56, "Stop", {kFlash}, kBuilt, StopFlash},
    {57, "LoadFile", {kSound, kVideo}, kBuilt, LoadMediaFile},
    {57, "LoadFile", {kFlash}, kBuilt, LoadFlashMovie},
    {57, "LoadFile", {kImage}, kNotBuilt, nullptr},
    {58, "SetContextMenu", {kFlash}, kBuilt, SetFlashMenu},
    {58, "SetContextMenu", {kBrowser}, kBuilt, On<TKVBrowser, SetBrowserContextMenu>},
    {59, "SetFlashQuality", {kFlash}, kBuilt, SetFlashQuality},
    {60, "SetFlashScaleMode", {kFlash}, kBuilt, SetFlashScaleMode},
    {61, "SetFlashFrame", {kFlash}, kBuilt, SetFlashFrame},
    {62, "SetOffline", {kBrowser}, kBuilt, On<TKVBrowser, SetBrowserOffline>},
    {63, "SetTextSelection", {kBrowser}, kBuilt, On<TKVBrowser, SetBrowserTextSelection>},
    {64, "SetScrollBars", {kBrowser}, kBuilt, On<TKVBrowser, SetBrowserScrollBars>},
    {65, "SendToPlugin", {kPlugin}, kBuilt, SendToPlugin},
    {66, "CallPlugin", {kPlugin}, kBuilt, CallPlugin},
    {67, "ReadFromPlugin", {kPlugin}, kBuilt, ReadFromPlugin},
    {68, "SetTransparentColor", {kImage}, kBuilt, On<TKVImage, SetImageTransparentColor>},
    {69, "SetInterval", {kTimer}, kBuilt, On<TKVTimer, SetTimerInterval>},
    {70, "SetLineEnds", {kShape}, kBuilt, On<TKVShape, SetShapeLineEnds>},
    {71,
     "SetMouseDownScript",
     {kText, kEdit, kButton, kImage, kShape},
     kBuilt,
     OnScripts<SetMouseDownScript>},
    {72,
     "SetMouseUpScript",
     {kText, kEdit, kButton, kImage, kShape},
     kBuilt,
     OnScripts<SetMouseUpScript>},
    {73,
     "SetMouseEnterScript",
     {kText, kEdit, kButton, kImage, kShape},
     kBuilt,
     OnScripts<SetMouseEnterScript>},
    {74,
     "SetMouseLeaveScript",
     {kText, kEdit, kButton, kImage, kShape},
     kBuilt,
     OnScripts<SetMouseLeaveScript>},
    {75, "SetChangeScript", {kEdit}, kBuilt, OnScripts<SetChangeScript>},
    {76, "SetTimerScript", {kTimer}, kBuilt, OnScripts<SetTimerScript>},
    {77, "SetStartScript", {kSound, kVideo}, kBuilt, OnScripts<SetStartScript>},
    {78, "SetFinishScript", {kSound, kVideo}, kBuilt, OnScripts<SetFinishScript>},
    {79, "SeekAndPlay", {kSound, kVideo}, kBuilt, SeekAndPlay},
    {80, "SetFlashVariable", {kFlash}, kBuilt, SetFlashVariable},
    {81, "GoBack", {kBrowser}, kBuilt, On<TKVBrowser, BrowserGoBack>},
    {82, "GoForward", {kBrowser}, kBuilt, On<TKVBrowser, BrowserGoForward>},
    {83, "Reload", {kBrowser}, kBuilt, On<TKVBrowser, BrowserReload>},
    {84, "StopLoading", {kBrowser}, kBuilt, On<TKVBrowser, BrowserStop>},
    {85, "DownloadFile", {kBrowser}, kBuilt, On<TKVBrowser, BrowserDownload>},
    {86, "PrintPage", {kBrowser}, kBuilt, On<TKVBrowser, BrowserPrint>},
    {87, "PrintPreview", {kBrowser}, kBuilt, On<TKVBrowser, BrowserPrintPreview>},
    {88, "PageSetup", {kBrowser}, kBuilt, On<TKVBrowser, BrowserPageSetup>},
    {89, "SetFullScreen", {kVideo}, kBuilt, SetVideoFullScreen},
    {90, "ClearItems", {kListBox}, kBuilt, On<TKVListBox, ClearItems>},
    {91, "AddItem", {kListBox}, kBuilt, On<TKVListBox, AddItem>},
    {92, "DeleteItem", {kListBox}, kBuilt, On<TKVListBox, DeleteItem>},
    {93, "InsertItemBefore", {kListBox}, kBuilt, On<TKVListBox, InsertItemBefore>},
    {94, "InsertItemAfter", {kListBox}, kBuilt, On<TKVListBox, InsertItemAfter>},
    {95, "SelectItem", {kListBox}, kBuilt, On<TKVListBox, SelectItem>},
    {96, "DeselectItem", {kListBox}, kBuilt, On<TKVListBox, DeselectItem>},
    {97, "SelectAll", {kListBox}, kBuilt, On<TKVListBox, SelectAll>},
    {98, "DeselectAll", {kListBox}, kBuilt, On<TKVListBox, DeselectAll>},
    {99, "MoveItem", {kListBox}, kBuilt, On<TKVListBox, MoveItem>},
    {100, "SaveItems", {kListBox}, kBuilt, On<TKVListBox, SaveItems>},
    {101, "LoadItems", {kListBox}, kBuilt, On<TKVListBox, LoadItems>},
    {102, "SetItem", {kListBox}, kBuilt, On<TKVListBox, SetItem>},
};

// Fixes the order in which Describe names kinds; a kind left out here would appear in no
// description.
constexpr objects::ObjectKind kAllKinds[] = {kText,  kEdit,  kButton, kListBox, kImage,   kShape,
                                             kTimer, kSound, kVideo,  kFlash,   kBrowser, kPlugin};

}  // namespace

bool ObjectKinds::Takes(const QObject& object) const {
  // any_ is checked before ObjectOf, which is why kAny rows accept objects with no page object.
  if (any_) return true;
  const objects::PageObject* page_object = objects::ObjectOf(object);
  // An object with no page object never matches a row of specific kinds.
  return page_object != nullptr && Lists(page_object->Kind());
}

std::string ObjectKinds::Describe() const {
  if (any_) return "any";
  std::string names;
  for (objects::ObjectKind kind : kAllKinds) {
    if (!Lists(kind)) continue;
    // Names are joined with a comma and space: the row for code 13 on edits and buttons gives
    // KindName(kEdit) + ", " + KindName(kButton).
    if (!names.empty()) names += ", ";
    names += objects::KindName(kind);
  }
  return names;
}

std::span<const ObjectOperationRow> ObjectOperationRows() {
  // The span views the static array, so it stays valid for the whole program.
  return kRows;
}

const ObjectOperationRow* FindObjectOperation(int code, const QObject& object) {
  // Code 8 on an image meets the ResizeImage row before the kAny row; on a shape it falls through
  // to OnWidget<ResizeObject>.
  for (const ObjectOperationRow& row : kRows) {
    if (row.code == code && row.kinds.Takes(object)) return &row;
  }
  // No row with this code takes the object, e.g. code 12 on a shape or code 101 on an image.
  return nullptr;
}

std::vector<ObjectOperationInfo> ObjectOperationReference() {
  // One entry per row, so a code with several rows, such as 12 with three, appears several times.
  std::vector<ObjectOperationInfo> reference;
  for (const ObjectOperationRow& row : kRows) {
    // The status becomes the text "built" or "not built" in the reference.
    reference.push_back({row.code, row.name, row.kinds.Describe(),
                         row.status == OperationStatus::kBuilt ? "built" : "not built"});
  }
  return reference;
}

}  // namespace orvessa::app
