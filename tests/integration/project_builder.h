#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace orvessa::integration {

using Json = nlohmann::ordered_json;

// Project descriptions in the JSON that orvessa-pack reads, with plain defaults: every test
// changes only the fields it is about.

// One page of the given client size: centred, single frame, no background, visible.
Json PageJson(const std::string& name, int client_width, int client_height,
              const std::string& page_color = "C0C0C0");

// A project of the given pages, nothing embedded, no splash.
Json ProjectJson(std::vector<Json> pages);

// A shape with a solid one-pixel pen and a solid brush.
Json ShapeJson(const std::string& name, int shape_code, int left, int top, int width, int height,
               const std::string& fill_color, const std::string& line_color);

// A list box without frame or bevel, black text on white, so that its client area is its
// bounds.
Json ListBoxJson(const std::string& name, int left, int top, int width, int height,
                 std::vector<std::string> items);

// Media files lie beside the project description, the folder "project" of drive D:.
std::string MediaPath(const std::string& file_name);

// A sound that neither loops nor starts with its page, at the loudest volume a record holds.
Json SoundJson(const std::string& name, const std::string& file_name);

// A visible video that neither loops nor starts with its page.
Json VideoJson(const std::string& name, const std::string& file_name, int left, int top, int width,
               int height);

// An enabled timer.
Json TimerJson(const std::string& name, int interval_ms, std::vector<std::string> script);

}  // namespace orvessa::integration
