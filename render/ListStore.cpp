// The content-keyed display lists of the frame's list rebuild.
#include "render/ListStore.h"

#include <GL/gl.h>

#include <chrono>

namespace quintrel {
namespace {

TListStore* activeStore = nullptr;

}  // namespace

void TListStore::BeginRebuild() {
  for (auto& [key, entry] : lists_) entry.Used = false;
  activeStore = this;
}

void TListStore::CompilePending() {
  // Taken out first: a compile job must not see its own queue change.
  std::vector<std::pair<unsigned, std::function<void()>>> jobs;
  jobs.swap(pending_);
  if (jobs.empty()) return;
  const auto start = std::chrono::steady_clock::now();
  for (auto& [list, compile] : jobs) {
    glNewList(list, GL_COMPILE);
    compile();
    glEndList();
  }
  compileSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TListStore::EndRebuild() {
  CompilePending();
  for (auto it = lists_.begin(); it != lists_.end();) {
    if (it->second.Used) {
      ++it;
      continue;
    }
    glDeleteLists(it->second.List, 1);
    it = lists_.erase(it);
  }
  if (activeStore == this) activeStore = nullptr;
}

TListStore* TListStore::Active() { return activeStore; }

unsigned TListStore::Find(std::uint64_t key) {
  const auto found = lists_.find(key);
  if (found == lists_.end()) return 0;
  found->second.Used = true;
  return found->second.List;
}

unsigned TListStore::Add(std::uint64_t key, std::function<void()> compile) {
  // glGenLists runs at once even while a list is being compiled.
  const unsigned list = glGenLists(1);
  if (list == 0) return 0;
  const auto old = lists_.find(key);
  if (old != lists_.end()) glDeleteLists(old->second.List, 1);
  lists_[key] = TEntry{list, true};
  pending_.emplace_back(list, std::move(compile));
  return list;
}

void TListStore::Clear() {
  for (const auto& [key, entry] : lists_) glDeleteLists(entry.List, 1);
  Forget();
}

void TListStore::Forget() {
  lists_.clear();
  pending_.clear();
  if (activeStore == this) activeStore = nullptr;
}

}  // namespace quintrel
