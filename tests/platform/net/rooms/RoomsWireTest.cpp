// Frames from the service or a peer that are malformed or incomplete are refused, never trusted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/rooms/RoomsWire.h"

namespace plimbury_test {
namespace {

namespace wire = engine::net::rooms_wire;

// Takes ints so that values above 0x7f can be written without casts. Bytes are appended one by
// one, so a zero inside a frame is kept and does not end it.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(RoomsWire, RefusesMalformedFrames) {
  // Shared by the rows that need a readable message name, so that they fail at the later point
  // their label describes.
  const std::string rpcName = Bytes({0xa3, 'r', 'p', 'c'});
  const struct {
    const char* what;
    std::string frame;
  } cases[] = {
      {"empty", ""},
      {"no message name", Bytes({13})},
      {"a name that is not a text", Bytes({13, 0x01, 0x80})},
      {"no body", Bytes({13}) + rpcName},
      {"a truncated body", Bytes({13}) + rpcName + Bytes({0x84, 0xa1, 's'})},
      {"a body claiming 4 GiB", Bytes({13}) + rpcName + Bytes({0xc6, 0xff, 0xff, 0xff, 0xff})},
      {"a call without its view", Bytes({13}) + rpcName + Bytes({0x82, 0xa1, 's', 0x01, 0xa1, 'm', 0xa1, 'X'})},
      {"a copy with a text for a position",
       Bytes({13, 0xa4, 'i', 'n', 's', 't', 0x85, 0xa1, 's', 0x01, 0xa1, 'v', 0xcd, 0x03, 0xe9, 0xa1, 't', 0xa1, 'T',
              0xa1, 'p', 0xa1, 'x', 0xa1, 'r', 0x94, 0, 0, 0, 1})},
      {"a bytes frame that is no stream", Bytes({17, 0xa3, 'r', 'p', 'c', 0, 0, 3, 0xe9})},
      {"a stream frame shorter than its view id", Bytes({17, 0xa3, 's', 't', 'r', 0, 3})},
  };
  // The message and the error are new for each row, so an error text left by an earlier row cannot
  // satisfy the second check. The label tells which row failed.
  for (const auto& c : cases) {
    wire::ServiceMessage message;
    std::string error;
    EXPECT_FALSE(wire::Decode(c.frame, message, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(RoomsWire, ReadsTheSeatOfAMatchmakerAnswer) {
  std::string error;
  auto seat = wire::ParseSeatJson(R"({"name":"lobby","sessionId":"s1","roomId":"r1","processId":"p1"})", error);
  ASSERT_TRUE(seat) << error;
  // The target is built from the process, room and session ids; the name in the answer is not part
  // of it.
  EXPECT_EQ(wire::SeatTarget(*seat), "/p1/r1?sessionId=s1");
  EXPECT_FALSE(wire::ParseSeatJson(R"({"code":524,"error":"expired"})", error));
  // The service's own error text is handed on to the caller.
  EXPECT_EQ(error, "expired");
  EXPECT_FALSE(wire::ParseSeatJson("<html>", error));
  // All three ids are present, but a number is not accepted as the room id.
  EXPECT_FALSE(wire::ParseSeatJson(R"({"sessionId":"s1","roomId":7,"processId":"p1"})", error));
}

}  // namespace
}  // namespace plimbury_test
