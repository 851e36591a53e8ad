// The frame's lists, broken where they draw kept faces, and the buffer
// objects that keep the faces.
#include "render/ListStore.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cassert>
#include <chrono>
#include <cstddef>
#include <unordered_set>

namespace quintrel {
namespace {

// File-wide, so only one store's rebuild can be open at a time.
TListStore* activeStore = nullptr;

// With a buffer bound, the array pointer arguments are byte offsets into that buffer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

void TListStore::BeginRebuild() {
  // Every set starts unused; DrawKept and KeepAndDraw mark what this rebuild draws again.
  for (auto& [key, faces] : kept_) faces.Used = false;
  activeStore = this;
}

void TListStore::EndRebuild() {
  assert(compiling_ == 0 && "a list is still being compiled");
  // Faces a list's steps point at are kept even if this rebuild did not draw them, because lists
  // not compiled anew still reach them through CallList.
  std::unordered_set<const TKeptFaces*> called;
  for (const auto& [list, steps] : steps_)
    for (const TStep& step : steps)
      if (step.Faces != nullptr) called.insert(step.Faces);
  for (auto it = kept_.begin(); it != kept_.end();) {
    TKeptFaces& faces = it->second;
    if (faces.Used || called.count(&faces) != 0) {
      ++it;
      continue;
    }
    glDeleteBuffers(1, &faces.VertexBuffer);
    glDeleteBuffers(1, &faces.IndexBuffer);
    // erase returns the next element, so the loop goes on without touching a removed entry.
    it = kept_.erase(it);
  }
  if (activeStore == this) activeStore = nullptr;
}

void TListStore::NewList(unsigned list) {
  assert(compiling_ == 0 && "display lists do not nest");
  // The continuation lists of the previous compile are deleted, since this compile makes its own.
  DeleteSteps(list);
  compiling_ = list;
  // GL_COMPILE records the calls without running them.
  glNewList(list, GL_COMPILE);
}

void TListStore::EndList() {
  glEndList();
  compiling_ = 0;
}

void TListStore::CallList(unsigned list) const {
  // The list's own calls run first, then the steps in order: a list broken twice runs list, faces
  // A, continuation 1, faces B, continuation 2.
  glCallList(list);
  const auto found = steps_.find(list);
  if (found == steps_.end()) return;
  for (const TStep& step : found->second) {
    if (step.Faces != nullptr)
      Draw(*step.Faces);
    else
      glCallList(step.List);
  }
}

TListStore* TListStore::Active() { return activeStore; }

bool TListStore::DrawKept(std::uint64_t key) {
  const auto found = kept_.find(key);
  if (found == kept_.end()) return false;
  // Marked so that EndRebuild keeps these buffers.
  found->second.Used = true;
  DrawHere(found->second);
  return true;
}

void TListStore::KeepAndDraw(std::uint64_t key, std::span<const TBatchVertex> vertices,
                             std::span<const std::uint32_t> triangles) {
  assert(kept_.find(key) == kept_.end() && "faces are kept once per key");
  // Nothing is kept for empty input, so the key stays absent and DrawKept keeps returning false
  // for it.
  if (vertices.empty() || triangles.empty()) return;
  const auto start = std::chrono::steady_clock::now();
  TKeptFaces faces;
  faces.Used = true;
  faces.IndexCount = static_cast<int>(triangles.size());
  // The last index sent names the corner whose normal and texture coordinates Draw leaves current
  // afterwards.
  faces.Last = vertices[triangles.back()];
  // Buffer commands run at once even while a list is being compiled.
  glGenBuffers(1, &faces.VertexBuffer);
  glGenBuffers(1, &faces.IndexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, faces.VertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, faces.IndexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  // Only the buffer work is timed, not the draw.
  uploadSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Element references in an unordered_map survive rehashing, which the steps' pointers to these
  // faces rely on.
  DrawHere(kept_.emplace(key, faces).first->second);
}

void TListStore::DrawHere(const TKeptFaces& faces) {
  // Outside a compile the faces are drawn at once.
  if (compiling_ == 0) {
    Draw(faces);
    return;
  }
  // The faces are drawn between the list compiled so far and the one that
  // goes on from here.
  glEndList();
  // The continuation gets a fresh name; compiling_ stays the frame's list, so further breaks
  // append to the same steps.
  const unsigned next = glGenLists(1);
  std::vector<TStep>& steps = steps_[compiling_];
  steps.push_back(TStep{&faces, 0});
  if (next == 0) {
    // No list name left: what follows is drawn now and left out of the frame.
    return;
  }
  steps.push_back(TStep{nullptr, next});
  glNewList(next, GL_COMPILE);
}

void TListStore::Draw(const TKeptFaces& faces) {
  glBindBuffer(GL_ARRAY_BUFFER, faces.VertexBuffer);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  // One interleaved buffer: stride sizeof(TBatchVertex), each attribute at its offsetof in the
  // struct.
  glVertexPointer(3, GL_FLOAT, sizeof(TBatchVertex), Offset(offsetof(TBatchVertex, Position)));
  glNormalPointer(GL_FLOAT, sizeof(TBatchVertex), Offset(offsetof(TBatchVertex, Normal)));
  glTexCoordPointer(2, GL_FLOAT, sizeof(TBatchVertex), Offset(offsetof(TBatchVertex, TexCoord)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, faces.IndexBuffer);
  glDrawElements(GL_TRIANGLES, faces.IndexCount, GL_UNSIGNED_INT, Offset(0));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // Leaves the last corner's normal and texture coordinates current, as drawing the corners one by
  // one would.
  glNormal3fv(faces.Last.Normal);
  glTexCoord2fv(faces.Last.TexCoord);
}

void TListStore::DeleteSteps(unsigned list) {
  const auto found = steps_.find(list);
  if (found == steps_.end()) return;
  for (const TStep& step : found->second)
    if (step.List != 0) glDeleteLists(step.List, 1);
  steps_.erase(found);
}

void TListStore::DeleteList(unsigned list) {
  DeleteSteps(list);
  // The continuations go first, then the caller's own list.
  glDeleteLists(list, 1);
}

void TListStore::Clear() {
  for (const auto& [list, steps] : steps_)
    for (const TStep& step : steps)
      if (step.List != 0) glDeleteLists(step.List, 1);
  for (const auto& [key, faces] : kept_) {
    glDeleteBuffers(1, &faces.VertexBuffer);
    glDeleteBuffers(1, &faces.IndexBuffer);
  }
  // The maps are cleared only after their OpenGL names are deleted.
  Forget();
}

void TListStore::Forget() {
  kept_.clear();
  steps_.clear();
  compiling_ = 0;
  if (activeStore == this) activeStore = nullptr;
}

}  // namespace quintrel
