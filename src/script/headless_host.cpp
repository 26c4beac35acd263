/*
 * Implements the out-of-line parts of the window-free host. Every object query throws ScriptError
 * naming the object. Page queries accept only page 1, which is reported at 0,0 with the work
 * area's size. Errors go to standard error, and message boxes answer with the default button
 * decoded from their style flags.
 */
#include "script/headless_host.h"

#include <iostream>

#include "script/message_box_style.h"
#include "script/script_error.h"
#include "services/codepage.h"
#include "text/ascii_case.h"

namespace orvessa::script {

int HeadlessHost::ShowMessageBox(std::string_view, std::string_view, int style) {
  return static_cast<int>(DecodeMessageBoxStyle(style).default_button);
}
namespace {

// Being noreturn lets the object queries below end without a return statement.
[[noreturn]] void NoObject(std::string_view name) {
  throw ScriptError("Object \"" + std::string(name) + "\" not found");
}

void CheckPage(int page) {
  // Any page but 1 throws, including 0 and negative numbers.
  if (page != 1) throw ScriptError("Page " + std::to_string(page) + " not found");
}

}  // namespace

HeadlessHost::HeadlessHost(services::DosPaths& paths, std::string page_name,
                           std::vector<std::string> command_line)
    : paths_(paths), page_name_(std::move(page_name)), command_line_(std::move(command_line)) {}

void HeadlessHost::HandleError(std::string_view message) {
  // The message is converted from code page 1256 to UTF-8 before it is written.
  std::cerr << "orvessa: " << services::Cp1256ToUtf8(message) << '\n';
}

std::string HeadlessHost::PageName(int page) {
  // Unlike the checked queries, an unknown page gives an empty name instead of throwing.
  return page == 1 ? page_name_ : std::string();
}

int HeadlessHost::FindPageByName(std::string_view name) {
  // Matching ignores ASCII letter case; -1 is the Host contract's value for no page.
  return text::AsciiEqualIgnoringCase(name, page_name_) ? 1 : -1;
}

HostSize HeadlessHost::PageClientSize(int page) {
  CheckPage(page);
  // Page 1 fills the work area, so its client size is 1024 x 728.
  return WorkAreaSize();
}

HostPoint HeadlessHost::PagePosition(int page) {
  CheckPage(page);
  return {};
}

HostPoint HeadlessHost::MousePagePos(int page) {
  CheckPage(page);
  return {};
}

bool HeadlessHost::ObjectVisible(std::string_view name) {
  NoObject(name);
}
int HeadlessHost::MediaVolume(std::string_view name) {
  NoObject(name);
}
int HeadlessHost::MediaState(std::string_view name) {
  NoObject(name);
}
int HeadlessHost::ListItemCount(std::string_view name) {
  NoObject(name);
}
int HeadlessHost::ListSelectedIndex(std::string_view name) {
  NoObject(name);
}
bool HeadlessHost::ListItemSelected(std::string_view name, int) {
  NoObject(name);
}
std::string HeadlessHost::ListItemText(std::string_view name, int) {
  NoObject(name);
}
std::vector<int> HeadlessHost::ListSelectedIndexes(std::string_view name) {
  NoObject(name);
}
std::string HeadlessHost::FlashVariable(std::string_view name, std::string_view) {
  NoObject(name);
}

}  // namespace orvessa::script
