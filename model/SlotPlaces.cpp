// Matching same-named slots by place: the groups of slots that share a name
// and a place, and the pairing of those groups across a regeneration.
#include "model/SlotPlaces.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace quintrel {
namespace {

// Lines nearer than a post section carry the same members.
constexpr double kPlaceTolerance = 0.12 + 1e-9;

using TIndicesByName = std::unordered_map<std::string_view, std::vector<int>>;

// Keys view the slots' Name strings, so the map is only good while the list is unchanged; unnamed
// slots are left out and each name's indices come in ascending order.
TIndicesByName IndicesByName(const TMKList<TBTLRailing>& slots) {
  TIndicesByName byName;
  for (int i = 0; i < slots.Count(); ++i)
    if (!slots.Get(i)->Name.empty()) byName[slots.Get(i)->Name].push_back(i);
  return byName;
}

// The indices of one name split into places, each place's first slot first,
// places in the order of their first slot.
std::vector<std::vector<int>> Places(const TMKList<TBTLRailing>& slots, const std::vector<int>& indices) {
  std::vector<std::vector<int>> places;
  for (int i : indices) {
    // A slot joins the first place whose first slot it shares a place with, so a slot near only a
    // later member of a place starts a place of its own.
    auto place = std::find_if(places.begin(), places.end(),
                              [&](const std::vector<int>& p) { return SamePlace(*slots.Get(p.front()), *slots.Get(i)); });
    if (place == places.end())
      places.push_back({i});
    else
      place->push_back(i);
  }
  return places;
}

double Distance(const TBTLRailing& a, const TBTLRailing& b) { return std::hypot(a.X - b.X, a.Z - b.Z); }

}  // namespace

// Two slots 2.0 long on one line whose centres are 1.9 apart overlap (1.9 < 2.0) and share a
// place; centres 2.0 apart only touch and do not.
bool SamePlace(const TBTLRailing& a, const TBTLRailing& b) {
  if (a.Orientation != b.Orientation) return false;
  const double across = a.AlongX() ? std::abs(a.Z - b.Z) : std::abs(a.X - b.X);
  const double along = a.AlongX() ? std::abs(a.X - b.X) : std::abs(a.Z - b.Z);
  return across <= kPlaceTolerance && along < (a.Length + b.Length) / 2;
}

std::vector<int> PlaceLeaders(const TMKList<TBTLRailing>& slots) {
  std::vector<int> leaders(static_cast<std::size_t>(slots.Count()));
  for (int i = 0; i < slots.Count(); ++i) leaders[static_cast<std::size_t>(i)] = i;
  for (const auto& [name, indices] : IndicesByName(slots)) {
    // A name with one slot keeps leading itself, as set above.
    if (indices.size() < 2) continue;
    for (const std::vector<int>& place : Places(slots, indices))
      for (int i : place) leaders[static_cast<std::size_t>(i)] = place.front();
  }
  return leaders;
}

std::vector<int> MatchRememberedChoices(const TMKList<TBTLRailing>& slots, const TMKList<TBTLRailing>& previous) {
  // Stays -1 until a remembered place is found; names missing from previous keep it.
  std::vector<int> match(static_cast<std::size_t>(slots.Count()), -1);
  const TIndicesByName before = IndicesByName(previous);
  for (const auto& [name, indices] : IndicesByName(slots)) {
    const auto remembered = before.find(name);
    if (remembered == before.end()) continue;
    const std::vector<std::vector<int>> now = Places(slots, indices);
    const std::vector<std::vector<int>> then = Places(previous, remembered->second);
    auto take = [&](const std::vector<int>& place, const std::vector<int>& from) {
      for (int i : place) match[static_cast<std::size_t>(i)] = from.front();
    };
    // Equal counts pair places by the order of their first slots, whatever their distances.
    if (now.size() == then.size()) {
      for (std::size_t p = 0; p < now.size(); ++p) take(now[p], then[p]);
      continue;
    }
    // Nearest pairs first, each place used once.
    std::vector<std::tuple<double, std::size_t, std::size_t>> pairs;
    for (std::size_t a = 0; a < now.size(); ++a)
      for (std::size_t b = 0; b < then.size(); ++b)
        pairs.emplace_back(Distance(*slots.Get(now[a].front()), *previous.Get(then[b].front())), a, b);
    // Tuples sort by distance, ties by the new then the old place index, so the pairing is
    // repeatable.
    std::sort(pairs.begin(), pairs.end());
    std::vector<bool> nowTaken(now.size()), thenTaken(then.size());
    // A pair is taken only if neither place is taken yet; the places of the larger side that are
    // left keep -1.
    for (const auto& [distance, a, b] : pairs) {
      if (nowTaken[a] || thenTaken[b]) continue;
      nowTaken[a] = thenTaken[b] = true;
      take(now[a], then[b]);
    }
  }
  return match;
}

}  // namespace quintrel
