#include "core/design/Mounting.h"

namespace bs::design {

namespace {

constexpr const Mounting* kMountings[] = {&kBonded, &kInsulated, &kNonMetal};

}  // namespace

const Mounting& MountingFromIndex(int index) {
  for (const Mounting* m : kMountings)
    if (m->index == index) return *m;
  return kNonMetal;
}

const Mounting& MountingFromCode(char16_t code) {
  for (const Mounting* m : kMountings)
    if (m->code == code) return *m;
  return kNonMetal;
}

std::vector<const char*> MountingWords() {
  return {kBonded.word, kInsulated.word, kNonMetal.word};
}

std::optional<Mounting> MountingFromWord(std::string_view word) {
  if (word == kBondedAlias) return kBonded;
  for (const Mounting* m : kMountings)
    if (word == m->word) return *m;
  return std::nullopt;
}

}  // namespace bs::design
