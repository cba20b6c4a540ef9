// Players' picture uploads on the server: an accepted upload comes back as the server's own
// 128 x 128 PNG, which is itself an upload the server accepts.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "score/PictureCodec.h"

namespace {

void CheckReencoded(std::string_view bytes, plimbury_score::UploadType type) {
  std::string problem;
  const auto png = plimbury_score::ReencodeUpload(bytes, type, problem);
  if (!png) {
    FUZZ_CHECK(!problem.empty());
    return;
  }
  const auto side = plimbury_score::PictureSize(*png);
  FUZZ_CHECK(side && side->first == plimbury_score::kPictureSide && side->second == plimbury_score::kPictureSide);
  std::string again;
  FUZZ_CHECK(plimbury_score::ReencodeUpload(*png, plimbury_score::UploadType::png, again).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plimbury_fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = plimbury_fuzz::Text(data, size);
  (void)plimbury_score::PictureSize(bytes);
  CheckReencoded(bytes, plimbury_score::UploadType::png);
  CheckReencoded(bytes, plimbury_score::UploadType::jpeg);
  return 0;
}
