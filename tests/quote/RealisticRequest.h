// A quote request of realistic size, for the load test and the benchmark of
// the reference quote service: the start-up design with one site photo of a
// camera's detail (its 1024 x 1024 JPEG copy travels in the project), a
// detailed 850 x 500 preview at quality 50, the program's logo and both
// documents of a filled-in customer. Client n's copy differs in the
// customer's name only. Needs the translation tables loaded.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Resources.h"
#include "core/Text.h"
#include "imaging/ImageLibrary.h"
#include "imaging/JpegCodec.h"
#include "quote/Multipart.h"
#include "quote/QuoteDocument.h"
#include "quote/QuoteRequest.h"
#include "document/DesignDocument.h"
#include "storage/Project.h"

namespace quintrel::testing {

// A picture with detail everywhere, as a photo has, so that its JPEG is as
// large as a real one's.
inline TImageExt DetailedPicture(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
  std::uint32_t noise = 12345;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    noise = noise * 1664525u + 1013904223u;
    pixels[i] = static_cast<std::uint8_t>((i / 3 % width) * 255 / width / 2 + (noise >> 30));
  }
  TImageExt image;
  image.AdoptPixels(width, height, 3, std::move(pixels));
  return image;
}

struct TRealisticRequest {
  std::vector<TFormPart> Parts;
  std::string Project;   // the project file's bytes
  std::string Preview;   // the preview's bytes
  std::string Document;  // the firm's document

  // False, with the reason, when a part could not be made.
  bool Build(std::string& error) {
    TDesignDocument design;
    design.QuoteForm = {FromUtf8("Zofia Łęcka"), "zofia@example.com", "+48 600 100 200", FromUtf8("ul. Ogrodowa 5"),
                        FromUtf8("Łódź"), "90-001", FromUtf8("łódzkie"), "Prosimy o kontakt po 16.", "PL: Polska", 0};
    auto photo = std::make_unique<TBTLPhoto>();
    photo->Picture->Path = "ogrod.jpg";
    TImageExt picture, view;
    if (!photo->MakePicture(DetailedPicture(1600, 1200), picture)) return error = "no photo", false;
    design.Photos.Add(std::move(photo));

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quintrel-realistic-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    TQuoteRequest request;
    request.ProjectPath = (folder / "Carport.quintrel").string();
    request.PreviewPath = (folder / kQuotePreviewFileName).string();
    request.LogoPath = (folder / kQuoteLogoFileName).string();
    std::vector<std::uint8_t> jpeg;
    std::string logo;
    const bool made = SaveProject(request.ProjectPath, design) &&
                      RescaleImage(DetailedPicture(1600, 1200), 850, 500, view) && EncodeJpeg(view, 50, jpeg) &&
                      LoadResource("LOGO", logo);
    if (made) {
      std::ofstream(request.PreviewPath, std::ios::binary)
          .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
      std::ofstream(request.LogoPath, std::ios::binary) << logo;
    }
    std::vector<std::string> lines;
    if (made && LoadQuoteTemplate("PL", lines)) {
      for (bool bilingual : {true, false})
        (bilingual ? request.Document : request.CustomerDocument) = ComposeQuoteDocument(
            lines, BuildCustomerBlock(design.QuoteForm),
            BuildConstructionBlock(design.Shed(), design.Colors(), design.QuoteForm, bilingual), design.QuoteForm.Name,
            bilingual);
      request.Subject = ToUtf8(QuoteSubject(design.Shed().Name, design.QuoteForm, "2024-05-06 07:08:09"));
      request.Language = "PL";
      request.CustomerName = "Klient";
      if (BuildQuoteParts(request, Parts, error)) {
        Project = ReadAll(request.ProjectPath);
        Preview = ReadAll(request.PreviewPath);
        Document = request.Document;
      }
    } else if (error.empty()) {
      error = "the project, preview, logo or template could not be made";
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return !Parts.empty();
  }

  // The body of client `n`: the customer's name tells the requests apart.
  std::string Body(int n, std::string& contentType) const {
    std::vector<TFormPart> own = Parts;
    for (TFormPart& part : own)
      if (part.Name == "rname") part.Content = "Klient " + std::to_string(n);
    const std::string boundary = MultipartBoundary(own);
    contentType = MultipartContentType(boundary);
    std::string body, error;
    BuildMultipartBody(own, boundary, body, error);
    return body;
  }

 private:
  static std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
};

}  // namespace quintrel::testing
