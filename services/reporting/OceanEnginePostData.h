// OceanEnginePostData: the ad-conversion report. Written as JSON in field order:
// {"event_type":"active","context":{"ad":{"callback":<click id>}},"timestamp":<unix seconds>}.
#pragma once
#include <cstdint>
#include <string>

namespace Corvel {

struct OceanEnginePostData {
  struct Ad {
    std::string callback;
  };
  struct Context {
    Ad ad;
  };

  std::string event_type = "active";
  Context context;
  std::int64_t timestamp = 0;

  OceanEnginePostData() = default;
  OceanEnginePostData(std::string clickId, std::int64_t unixSeconds);
  // Compact JSON; bytes that are not UTF-8 become U+FFFD rather than failing the report.
  std::string ToJson() const;
};

}  // namespace Corvel
