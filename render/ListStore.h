// Display lists that hold faces by their content, kept from one list
// rebuild to the next: a rebuild that finds the same faces again (a colour
// change, the sun, the shadow switch) calls the compiled list instead of
// compiling every vertex again.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quintrel {

class TListStore {
 public:
  TListStore() = default;
  TListStore(const TListStore&) = delete;
  TListStore& operator=(const TListStore&) = delete;

  // Opens a rebuild of the frame's lists: until EndRebuild, Active() is this
  // store. Nested display lists cannot be compiled while another one is,
  // so those asked for meanwhile are compiled by CompilePending.
  void BeginRebuild();
  // Compiles the lists asked for since the last call; the list that calls
  // them must not be executed before.
  void CompilePending();
  // Compiles what is pending, deletes the lists no draw of this rebuild
  // asked for and closes the rebuild.
  void EndRebuild();

  // The store of the rebuild in progress; null outside one.
  static TListStore* Active();

  // The list holding content `key`, marked as used by this rebuild; 0 when
  // there is none yet.
  unsigned Find(std::uint64_t key);
  // Reserves a list for content `key` and has `compile` draw its content
  // into it at the next CompilePending. 0 when no list name is left.
  unsigned Add(std::uint64_t key, std::function<void()> compile);

  // Deletes every list (the context must be current) and forgets them.
  void Clear();
  // Forgets every list without touching OpenGL (its context is gone).
  void Forget();

  std::size_t Count() const { return lists_.size(); }
  // Wall time spent compiling lists so far, for measuring rebuilds.
  double CompileSeconds() const { return compileSeconds_; }

 private:
  struct TEntry {
    unsigned List = 0;
    bool Used = false;
  };
  std::unordered_map<std::uint64_t, TEntry> lists_;
  std::vector<std::pair<unsigned, std::function<void()>>> pending_;
  double compileSeconds_ = 0;
};

}  // namespace quintrel
