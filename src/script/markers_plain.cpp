/*
 * The markers without arguments and the functions that give their values: mouse position and
 * buttons, screen and work area, the current page and its positions, the clipboard, drives, local
 * time, the Persian calendar date, memory and online state. ReplaceMarkers walks this table in
 * order and puts each value, written as an integer, a flag or, for the clipboard, the text as it
 * is, in place of every occurrence outside quotes.
 */
#include <cstdint>
#include <ctime>

#include "script/marker_table.h"
#include "script/runtime.h"
#include "services/dos_paths.h"
#include "services/drive_queries.h"
#include "services/online.h"
#include "services/persian_calendar.h"

namespace orvessa::script {
namespace {

// Virtual keys of the mouse buttons.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// Each time marker reads the clock on its own, so hour and minute in one expression can straddle a
// change: read at 10:59:59.9 and 11:00:00.1 they give 10 and 0. localtime_r fills the caller's
// struct rather than a shared one.
std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

services::PersianDate PersianToday() {
  return services::ToShamsi(services::TodayLocal());
}

std::string Integer(std::int64_t value) {
  return WrittenInteger(value);
}

// The entries ask the host each time; the page entries read the current page number and then the
// position for that page.
const PlainMarker kPlainMarkers[] = {
    {"@8%", [](Runtime& r) { return Integer(r.host.MouseScreenPos().x); }},
    {"@9%", [](Runtime& r) { return Integer(r.host.MouseScreenPos().y); }},
    {"@2%", [](Runtime& r) { return WrittenFlag(r.host.IsKeyDown(kLeftButton)); }},
    {"@3%", [](Runtime& r) { return WrittenFlag(r.host.IsKeyDown(kRightButton)); }},
    {"@4%", [](Runtime& r) { return WrittenFlag(r.host.IsKeyDown(kMiddleButton)); }},
    {"@10%", [](Runtime& r) { return Integer(r.host.ScreenSize().width); }},
    {"@11%", [](Runtime& r) { return Integer(r.host.ScreenSize().height); }},
    {"@12%", [](Runtime& r) { return Integer(r.host.WorkAreaSize().width); }},
    {"@13%", [](Runtime& r) { return Integer(r.host.WorkAreaSize().height); }},
    {"@14%", [](Runtime& r) { return Integer(r.host.CurrentPageNumber()); }},
    {"@16%", [](Runtime& r) { return r.host.ClipboardText(); }},
    {"@19%",
     [](Runtime& r) { return Integer(services::CountUsedDrives(r.host.Paths().Drives())); }},
    {"@23%", [](Runtime&) { return Integer(LocalNow().tm_hour); }},
    {"@24%", [](Runtime&) { return Integer(LocalNow().tm_min); }},
    {"@25%", [](Runtime&) { return Integer(LocalNow().tm_sec); }},
    {"@26%", [](Runtime&) { return Integer(LocalNow().tm_year + 1900); }},
    {"@27%", [](Runtime&) { return Integer(LocalNow().tm_mon + 1); }},
    {"@28%", [](Runtime&) { return Integer(LocalNow().tm_mday); }},
    {"@29%", [](Runtime&) { return Integer(PersianToday().year); }},
    {"@30%", [](Runtime&) { return Integer(PersianToday().month); }},
    {"@31%", [](Runtime&) { return Integer(PersianToday().day); }},
    {"@34%", [](Runtime&) { return Integer(services::PhysicalMemoryTotal()); }},
    {"@35%", [](Runtime&) { return Integer(services::PhysicalMemoryFree()); }},
    {"@64%", [](Runtime& r) { return Integer(r.host.MousePagePos(r.host.CurrentPageNumber()).x); }},
    {"@65%", [](Runtime& r) { return Integer(r.host.MousePagePos(r.host.CurrentPageNumber()).y); }},
    {"@66%", [](Runtime& r) { return Integer(r.host.PagePosition(r.host.CurrentPageNumber()).x); }},
    {"@67%", [](Runtime& r) { return Integer(r.host.PagePosition(r.host.CurrentPageNumber()).y); }},
    {"@71%", [](Runtime&) { return WrittenFlag(services::IsOnline()); }},
};

}  // namespace

std::span<const PlainMarker> PlainMarkers() {
  return kPlainMarkers;
}

}  // namespace orvessa::script
