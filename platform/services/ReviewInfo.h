// ReviewInfo: what a completed review-flow request hands over for launching the review flow.
#pragma once

namespace Corvel::Platform::Services {

struct ReviewInfo {
  int id = 0;  // 0: none (a failed request gives none)
  bool valid() const { return id != 0; }
};

}  // namespace Corvel::Platform::Services
