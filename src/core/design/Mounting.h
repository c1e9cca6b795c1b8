#pragma once
// How the directors and the reflector sit on the boom. Every screen, file and option names the
// three mountings the same way: the radio items of the entry and YO screens (0, 1, 2), the
// design's code letter ('Y', 'I', 'N'), the words of the command line and the share of the boom
// correction an element of that mounting carries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bs::design {

enum class MountingKind : int { Bonded = 0, Insulated = 1, NonMetal = 2 };

struct Mounting {
  MountingKind kind;
  int index;               // the radio item on the entry and YO screens
  char16_t code;           // BoomMount: 'Y' bonded, 'I' insulated, 'N' non-metal boom
  const char* word;        // the command line's word ("bonded", "insulated", "nonmetal")
  const char* name;        // in words, for a model's comment
  double correctionShare;  // of the full boom correction: 1, 1/2 or 0
  bool ThroughMetalBoom() const { return kind != MountingKind::NonMetal; }
};

inline constexpr Mounting kBonded{MountingKind::Bonded,          0,  u'Y', "bonded",
                                  "bonded through a metal boom", 1.0};
inline constexpr Mounting kInsulated{MountingKind::Insulated,          1,  u'I', "insulated",
                                     "insulated through a metal boom", 0.5};
inline constexpr Mounting kNonMetal{MountingKind::NonMetal,   2,  u'N', "nonmetal",
                                    "on a non-metallic boom", 0.0};

// The mounting of a radio item; any other index is a non-metal boom.
const Mounting& MountingFromIndex(int index);
// The mounting of a BoomMount code; any other code is a non-metal boom.
const Mounting& MountingFromCode(char16_t code);
// The YO screen's first item reads "Through": the command line takes "through" for bonded too.
inline constexpr const char* kBondedAlias = "through";
// The words of the three mountings in item order, as a radio group's option values.
std::vector<const char*> MountingWords();
// The mounting a command-line word names (a word or the alias); nothing for any other word.
std::optional<Mounting> MountingFromWord(std::string_view word);

}  // namespace bs::design
