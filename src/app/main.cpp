// The game program: initialise, run frames until the session is done, shut down.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"

int main(int argc, char** argv) {
  std::string error;
  auto line = game::app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line || line->help) {
    if (!line) std::fprintf(stderr, "plimbury: %s\n", error.c_str());
    std::fprintf(line ? stdout : stderr, "%s\n", game::app::UsageText());
    return line ? 0 : 2;
  }

  game::app::GameSession session(*line);
  while (!session.Done()) {
    session.Frame(session.NextFrameDelta());
  }
  return session.Finish();
}
