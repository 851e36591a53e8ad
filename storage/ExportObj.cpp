// OBJ and MTL writing: one object per solid, flat normals, colours as
// diffuse colour and opacity.
#include "storage/ExportObj.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quintrel {
namespace {

// OBJ statements end their name at the first blank.
std::string ObjName(const std::string& name) {
  // An empty name becomes "unnamed" so the statement always has a name, and every blank becomes an
  // underscore, so "Front post" is written as "Front_post".
  std::string out = name.empty() ? "unnamed" : name;
  for (char& c : out)
    if (std::isspace(static_cast<unsigned char>(c))) c = '_';
  return out;
}

void PutNumber(std::string& out, double value) {
  char buffer[32];
  // Shortest text that reads back to the same double: no rounding beyond the
  // model's own.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void PutTriple(std::string& out, const char* tag, double a, double b, double c) {
  out += tag;
  out += ' ';
  PutNumber(out, a);
  out += ' ';
  PutNumber(out, b);
  out += ' ';
  PutNumber(out, c);
  out += '\n';
}

// The file is truncated first, so a failed write can leave it partly written; opening, writing and
// closing are each checked through the stream state, and any failure gives the same message naming
// the path.
bool WriteText(const std::filesystem::path& path, const std::string& text, std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (file) file.close();
  if (!file) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

std::string MtlPathFor(const std::string& objPath) {
  std::filesystem::path path(objPath);
  path.replace_extension(".mtl");
  return path.string();
}

bool WriteObj(const TExportScene& scene, const std::string& path, std::string& error) {
  const std::filesystem::path mtlPath = MtlPathFor(path);

  std::string mtl = "# Materials of " + scene.Name + "\n";
  for (const TExportMaterial& m : scene.Materials) {
    mtl += "\nnewmtl " + ObjName(m.Name) + "\n";
    PutTriple(mtl, "Ka", 0, 0, 0);
    PutTriple(mtl, "Kd", m.R, m.G, m.B);
    mtl += "d ";
    PutNumber(mtl, m.A);
    mtl += "\nillum 1\n";
  }

  std::string obj = "# " + scene.Name + "\n";
  // Only the material file's name is written, so the OBJ finds it beside itself wherever the pair
  // is moved.
  obj += "mtllib " + mtlPath.filename().string() + "\n";
  // OBJ indices are 1-based and count across the whole file.
  std::size_t base = 1;
  for (const TExportPart& part : scene.Parts) {
    // The object name joins group and part, e.g. group "Roof" and part "Sheet 1" give
    // "Roof/Sheet_1".
    obj += "\no " + ObjName(scene.Groups[static_cast<std::size_t>(part.Group)] + "/" + part.Name) + "\n";
    obj += "usemtl " + ObjName(scene.Materials[static_cast<std::size_t>(part.Material)].Name) + "\n";
    for (const TPoint3D& p : part.Positions) PutTriple(obj, "v", p.x, p.y, p.z);
    for (const TPoint3D& n : part.Normals) PutTriple(obj, "vn", n.x, n.y, n.z);
    // `t + 2 < size` stops before a trailing incomplete triple.
    for (std::size_t t = 0; t + 2 < part.Triangles.size(); t += 3) {
      obj += 'f';
      for (std::size_t k = 0; k < 3; ++k) {
        // One index serves both position and normal because each corner pushed exactly one of
        // each. If the first part has 8 positions, the second part's index 0 is written as "9//9".
        const std::string index = std::to_string(base + part.Triangles[t + k]);
        obj += ' ' + index + "//" + index;
      }
      obj += '\n';
    }
    base += part.Positions.size();
  }

  // The material file is written first; when it fails the OBJ is not written, and `error` names
  // the failed file.
  return WriteText(mtlPath, mtl, error) && WriteText(path, obj, error);
}

}  // namespace quintrel
