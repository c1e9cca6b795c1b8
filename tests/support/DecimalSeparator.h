#pragma once
// The process-wide decimal separator pinned for a scope: a test, or a fixture as a member, sets
// the one it needs, and the one before comes back when the scope ends, however the test ends.
#include "core/platform/Numbers.h"

namespace testing_support {

class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char separator) : before_(bs::DecimalSeparator()) {
    bs::SetDecimalSeparator(separator);
  }
  ~ScopedDecimalSeparator() { bs::SetDecimalSeparator(before_); }
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  char before_;
};

}  // namespace testing_support
