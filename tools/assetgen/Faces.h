// Button faces of the interface atlases (a plate, a pictogram and fitted
// words) and the composer that places each drawn part into its rectangle.
#pragma once

#include <string>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Icons.h"

namespace quintrel::assetgen {

// A face the size of its rectangle: icon above the words for tall buttons
// (81 high), icon left of the words for bars (33 high), icon above a short
// word for squares, the icon alone when `words` is empty. `paintDrop` adds
// the drop that marks the colouring buttons.
// `wordsSize` caps the size of the words (0: the face's own largest size),
// so that the buttons of one menu can share a size.
Canvas DrawButtonFace(const Context& context, int w, int h, Icon icon, const std::string& words,
                      bool paintDrop = false, double wordsSize = 0);

// The size the words of a w x h face get on their own.
double FaceWordsSize(const Context& context, int w, int h, const std::string& words);

// An atlas under construction: each part is drawn on its own canvas of the
// rectangle's size and copied in, so colours never bleed from one part into
// another and the shared parts come out byte for byte the same in every copy.
class AtlasComposer {
 public:
  AtlasComposer(int width, int height);
  void Put(const assets::Rect& rect, const Canvas& part);
  // A part drawn upright (w x h on screen) stored a quarter turn
  // anticlockwise, as turned sprites read it back.
  void PutTurned(const assets::Rect& rect, const Canvas& upright);
  const Image8& Image() const { return image_; }

 private:
  Image8 image_;
};

}  // namespace quintrel::assetgen
