// The game program: initialise, run frames until the session is done, shut down.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ShowReminder.h"

int main(int argc, char** argv) {
  std::string error;
  auto line = game::app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line || line->help) {
    if (!line) std::fprintf(stderr, "plimbury: %s\n", error.c_str());
    std::fprintf(line ? stdout : stderr, "%s\n", game::app::UsageText());
    return line ? 0 : 2;
  }

  // The reminder timer runs the program this way: show the notification and leave.
  if (line->notifyId) return game::app::ShowReminder(*line);

  game::app::GameSession session(*line);
  while (!session.Done()) {
    session.Frame(session.NextFrameDelta());
  }
  return session.Finish();
}
