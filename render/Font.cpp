// The bitmap font: one display list per character, so printing a text is a
// single glCallLists over its bytes.
#include "render/Font.h"

#include <GL/gl.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/Messages.h"
#include "core/Resources.h"

namespace quintrel {
namespace {

// Each glyph record holds four such integers: x, y, width and height in the atlas.
constexpr std::size_t kGlyphRecordBytes = 16;

// Assembles a little-endian 32-bit integer byte by byte, so the result does not depend on the
// host's byte order.
std::int32_t ReadInt32(const unsigned char* bytes) {
  const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                              static_cast<std::uint32_t>(bytes[2]) << 16 |
                              static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<std::int32_t>(value);
}

// The bytes that have a glyph; the table starts at code 32, so control
// characters are left out rather than indexing before the first list.
std::string PrintableBytes(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (char c : text)
    if (static_cast<unsigned char>(c) >= kFontFirstCharacter) printable.push_back(c);
  return printable;
}

void CallCharacterLists(const TGLFont& font, const std::string& printable) {
  if (font.ListBase == 0 || printable.empty()) return;
  // The base is offset by the first code so that byte c calls list ListBase + c - 32, e.g. 'A'
  // (65) calls ListBase + 33.
  glListBase(font.ListBase - kFontFirstCharacter);
  glCallLists(static_cast<GLsizei>(printable.size()), GL_UNSIGNED_BYTE, printable.data());
}

}  // namespace

TGLFont::~TGLFont() {
  // Without a current context (at shutdown) the call does nothing.
  if (ListBase != 0) glDeleteLists(ListBase, kFontCharacterCount);
}

std::unique_ptr<TGLFont> LoadResourceFont(std::string_view name, bool flat) {
  auto font = std::make_unique<TGLFont>();
  font->Flat = flat ? 1 : 0;
  font->Atlas = LoadResourceTexture(std::string(name) + "A", TPictureFormat::Png);

  const std::string tableName = std::string(name) + "AD";
  const ResourceEntry* table = FindResource(tableName);
  // A full table is 16 x 224 = 3584 bytes; anything shorter is refused before any list is
  // generated.
  if (table == nullptr || table->size < kGlyphRecordBytes * kFontCharacterCount) {
    ShowMessage("no font " + tableName + "!");
    return font;
  }

  font->ListBase = glGenLists(kFontCharacterCount);
  // Zero means no lists were made; ListBase stays 0, so CallCharacterLists and the destructor skip
  // it.
  if (font->ListBase == 0) return font;
  const double atlasWidth = font->Atlas->TexWidth;
  const double atlasHeight = font->Atlas->TexHeight;
  for (int i = 0; i < kFontCharacterCount; ++i) {
    const unsigned char* record = table->data + kGlyphRecordBytes * static_cast<std::size_t>(i);
    const double x = ReadInt32(record);
    const double y = ReadInt32(record + 4);
    const double w = ReadInt32(record + 8);
    const double h = ReadInt32(record + 12);
    font->GlyphSize[static_cast<std::size_t>(i)] = {w, h};
    // A font whose atlas did not load keeps its sizes and draws blank cells.
    double u0 = 0, u1 = 0, vTop = 0, vBottom = 0;
    if (atlasWidth > 0 && atlasHeight > 0) {
      // Texture coordinates trim one atlas pixel off each side horizontally and count v from the
      // atlas top: x 10 and width 8 in a 256-wide atlas give u0 = 11/256 and u1 = 17/256.
      u0 = (x + 1) / atlasWidth;
      u1 = (x + w - 1) / atlasWidth;
      vTop = 1 - y / atlasHeight;
      vBottom = 1 - (y + h) / atlasHeight;
    }
    auto corner = [&](double a, double b) {
      if (flat)
        glVertex3d(a, 0, b);
      else
        glVertex2d(a, b);
    };
    glNewList(font->ListBase + static_cast<GLuint>(i), GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2d(u0, vBottom);
    // Corner (0, h) takes the bottom texture row, matching y growing downward on screen (or z in
    // flat mode).
    corner(0, h);
    glTexCoord2d(u1, vBottom);
    corner(w, h);
    glTexCoord2d(u1, vTop);
    corner(w, 0);
    glTexCoord2d(u0, vTop);
    corner(0, 0);
    glEnd();
    // Compiled into each list, this advance puts the next character right of the glyph, so
    // glCallLists lays out a whole text without positions.
    glTranslated(w, 0, 0);
    glEndList();
  }
  return font;
}

void MeasureText(const TGLFont& font, std::string_view text, double& width, double& height) {
  width = 0;
  height = 0;
  for (char c : text) {
    const int code = static_cast<unsigned char>(c);
    // For glyphs 8 x 12 and 6 x 14, width comes to 8 + 6 = 14 and height to the larger 14.
    if (code < kFontFirstCharacter) continue;
    const TGlyphSize& glyph = font.GlyphSize[static_cast<std::size_t>(code - kFontFirstCharacter)];
    width += glyph.Width;
    if (glyph.Height > height) height = glyph.Height;
  }
}

void Print(TGLFont& font, std::string_view text, double scale, double x, double y, double z) {
  const std::string printable = PrintableBytes(text);
  double width = 0, height = 0;
  MeasureText(font, printable, width, height);
  glPushMatrix();
  // Saving the list bit restores the list base that CallCharacterLists changes.
  glPushAttrib(GL_LIST_BIT);
  if (font.Atlas && font.Atlas->TexName != 0 && !font.Flat) {
    // The identity model-view makes (x, y, z) a position in the current projection's coordinates.
    glLoadIdentity();
    BindTexture(font.Atlas.get());
    glTranslated(x, y, z);
    glScaled(scale * 0.5, scale * 0.5, 1);
    glEnable(GL_BLEND);
    // LastWidth and LastHeight are set only here, in screen mode.
    font.LastWidth = width * scale * 0.5;
    font.LastHeight = height * scale * 0.5;
    CallCharacterLists(font, printable);
  } else {
    glTranslated(x, y, z);
    glDisable(GL_TEXTURE_2D);
    glPointSize(20);
    glBegin(GL_POINTS);
    glVertex3d(0, 0, 0);
    glEnd();
    glScaled(scale * 0.5, scale * 0.5, scale * 0.5);
    // Moving back by half the measured extent in x and z centres the text on the anchor, in scaled
    // glyph units.
    glTranslated(-width / 2, 0, -height / 2);
    BindTexture(font.Atlas.get());
    CallCharacterLists(font, printable);
  }
  glPopAttrib();
  glPopMatrix();
}

void Print3D(TGLFont& font, std::string_view text, double scale, double angle1, double angle2, double angle3,
             double x, double y, double z) {
  const std::string printable = PrintableBytes(text);
  double width = 0, height = 0;
  MeasureText(font, printable, width, height);
  glPushMatrix();
  glPushAttrib(GL_LIST_BIT);
  glTranslated(x, y, z);
  glScaled(scale * 0.5, scale * 0.5, scale * 0.5);
  glRotated(angle1, 0, 1, 0);
  glRotated(angle2, 0, 0, 1);
  glRotated(angle3, 0, 1, 0);
  // Centring is the innermost transform, so the three turns rotate the text about its middle,
  // which lands on the anchor.
  glTranslated(-width / 2, 0, -height / 2);
  BindTexture(font.Atlas.get());
  CallCharacterLists(font, printable);
  glPopAttrib();
  glPopMatrix();
}

}  // namespace quintrel
