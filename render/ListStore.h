// The frame's display lists with the carport's faces kept beside them in
// buffer objects, by content: a list holds the state changes and calls,
// and where it draws faces it ends, the faces are drawn from their
// buffers and a further list goes on (calling the list runs them in turn).
// Turning faces into a display list costs the driver a pass over every
// vertex; filling a buffer object is one copy. A rebuild that finds the
// same faces again (a colour change, the sun, the shadow switch) uses the
// kept buffers without building or copying anything.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace quintrel {

// A corner as the buffers hold it: position, normal, texture coordinates,
// in the single precision OpenGL keeps them in anyway.
struct TBatchVertex {
  float Position[3];
  float Normal[3];
  float TexCoord[2];
};

class TListStore {
 public:
  TListStore() = default;
  TListStore(const TListStore&) = delete;
  TListStore& operator=(const TListStore&) = delete;

  // Opens a rebuild of the frame's lists: until EndRebuild, Active() is
  // this store.
  void BeginRebuild();
  // Deletes the faces that neither this rebuild nor any list uses and
  // closes the rebuild.
  void EndRebuild();

  // Compiles `list` (one of the frame's lists) from the calls up to EndList,
  // in place of glNewList and glEndList.
  void NewList(unsigned list);
  void EndList();
  // Runs `list` with the faces it draws, in place of glCallList.
  void CallList(unsigned list) const;

  // The store of the rebuild in progress; null outside one.
  static TListStore* Active();
  // True while a list is compiled through NewList.
  bool Compiling() const { return compiling_ != 0; }

  // Draws the faces kept under `key` at this point of the list being
  // compiled (the current colour, texture and matrices apply); false when
  // there are none yet.
  bool DrawKept(std::uint64_t key);
  // Keeps the faces (`triangles`: three corner indices each) under `key`
  // and draws them as DrawKept does.
  void KeepAndDraw(std::uint64_t key, std::span<const TBatchVertex> vertices,
                   std::span<const std::uint32_t> triangles);

  // Deletes `list` (made by the caller) with the lists it goes on in.
  void DeleteList(unsigned list);
  // Deletes every list and buffer of the store (the context must be
  // current) and forgets them.
  void Clear();
  // Forgets everything without touching OpenGL (its context is gone).
  void Forget();

  // How many sets of faces are kept.
  std::size_t Count() const { return kept_.size(); }
  // Wall time spent filling buffers so far, for measuring rebuilds.
  double UploadSeconds() const { return uploadSeconds_; }

 private:
  struct TKeptFaces {
    unsigned VertexBuffer = 0;
    unsigned IndexBuffer = 0;
    int IndexCount = 0;
    // The last corner sent: a list leaves its normal and texture
    // coordinates current, and so does a draw from the buffers.
    TBatchVertex Last{};
    bool Used = false;
  };
  // What a list runs after its own calls: faces, then the list that goes on.
  struct TStep {
    const TKeptFaces* Faces = nullptr;
    unsigned List = 0;
  };

  void DrawHere(const TKeptFaces& faces);
  void DeleteSteps(unsigned list);
  static void Draw(const TKeptFaces& faces);

  std::unordered_map<std::uint64_t, TKeptFaces> kept_;
  std::unordered_map<unsigned, std::vector<TStep>> steps_;
  // The frame's list being compiled (0 for none), and the list its calls
  // go into now.
  unsigned compiling_ = 0;
  double uploadSeconds_ = 0;
};

}  // namespace quintrel
