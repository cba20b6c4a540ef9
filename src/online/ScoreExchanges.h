#pragma once
// The score server's exchanges as routines of the component that starts them. Each reports only
// through its callback (or flag), which runs on the main thread in the owner's routine. A routine
// dies with its owner; the request itself then runs to its end unseen.
//
//   owner.StartRoutine(PostScoreRoutine(statusPost));
//   owner.StartRoutine(GetBoardRoutine(BoardKind::Country, [this](const BoardAnswer& a) { … }));
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/net/WebRequest.h"
#include "online/BoardRows.h"

namespace game {

enum class BoardKind { Country, Multiplayer, World };

using PostScoreCallback = std::function<void(bool acknowledged)>;
using BoardCallback = std::function<void(const BoardAnswer& answer)>;

// Waits for a form request: polls every requestTime while less than maxTime has passed, then
// waits with no limit of its own (the transport time-out ends a stalled request as failed).
engine::Routine WaitForFormRequest(engine::net::WebRequestHandle request);

// Posts the best score with the race counts. acknowledged: the body was exactly "Done" (the
// counts sent are then taken off winNow / loseNow / failNow), or the device identifier is "Null"
// (nothing is sent). Posts go one at a time: while another owner's post is out, this one waits for
// its answer before it reads the values it sends, so no race count reaches the server twice.
engine::Routine PostScoreRoutine(PostScoreCallback onResult);
// The same, writing the flag: true on acknowledgement, false otherwise. The flag must outlive the
// routine (a field of the owner).
engine::Routine PostScoreRoutine(bool& statusPost);
// Asks for a board (country board with the stored country code, or the multiplayer or world board).
engine::Routine GetBoardRoutine(BoardKind kind, BoardCallback onAnswer);

// Starters for owners: the routine runs under the owner.
engine::RoutineId PostScoreExchange(engine::Component& owner, bool& statusPost);
engine::RoutineId GetBoard(engine::Component& owner, BoardKind kind, BoardCallback onAnswer);

}  // namespace game
