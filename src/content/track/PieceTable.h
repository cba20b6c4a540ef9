#pragma once
// Short constructors for the rows of the segment tables, so each design reads as one line per piece:
// lane, distance from the segment's near end, then what stands there and how long it is.
#include "content/track/SegmentDesign.h"

namespace game::track::table {

inline Piece Low(int lane, float distance) { return {lane, distance, PieceKind::BarrierLow, 1}; }
inline Piece High(int lane, float distance) { return {lane, distance, PieceKind::BarrierHigh, 0.6f}; }
inline Piece Train(int lane, float distance, float length) { return {lane, distance, PieceKind::TrainParked, length}; }
// `length` counts the ramp (kRampLength) and the train behind it.
inline Piece RampTrain(int lane, float distance, float length) {
  return {lane, distance, PieceKind::TrainRamp, length};
}
inline Piece Moving(int lane, float distance, float length) { return {lane, distance, PieceKind::TrainMoving, length}; }
inline Piece Tunnel(float distance, float length) { return {0, distance, PieceKind::Tunnel, length}; }
inline Piece Coins(int lane, float distance, float length, float height = 0) {
  return {lane, distance, PieceKind::CoinLine, length, height};
}
inline Piece Arc(int lane, float distance, float length, float rise = 4, float height = 0) {
  return {lane, distance, PieceKind::CoinArc, length, height, rise};
}
inline Piece Pick(int lane, float distance, TypeItems item, float height = 0) {
  Piece piece{lane, distance, PieceKind::Item, 1, height};
  piece.item = item;
  return piece;
}
inline Piece BonusBox(int lane, float distance) { return {lane, distance, PieceKind::BonusBox, 1}; }
// The same piece as a substitute for the piece before it.
inline Piece Instead(Piece piece) {
  piece.substitute = true;
  return piece;
}

// Roof height, for coins and pick-ups that sit on a train.
inline constexpr float kRoof = kTrainHeight;

}  // namespace game::track::table
