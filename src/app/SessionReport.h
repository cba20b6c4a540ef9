#pragma once
// The JSON summary a session writes with --report: how long it ran and where the game stands.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace game::app {

// windowed: a window was open, so the mean frame rate means something.
nlohmann::json BuildSessionReport(const engine::Engine& engine, double wallSeconds, bool windowed);
// Writes the report; false (with a log line) when the file cannot be written.
// extra: fields added at the top level (a replay's check, the replays written).
bool WriteSessionReport(const engine::Engine& engine, double wallSeconds, bool windowed, const std::string& file,
                        const nlohmann::json& extra = nlohmann::json::object());

}  // namespace game::app
