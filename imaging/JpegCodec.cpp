// JPEG in memory through libjpeg's 6b interface, with an error manager that
// jumps back out of the library so a damaged picture is a failed load.
#include "imaging/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

// longjmp skips destructors. Every routine below that calls setjmp therefore
// holds only trivially destructible locals; the C++ objects it fills (the
// pixel vector) belong to its caller and are reached through a pointer.

namespace quintrel {
namespace {

// Memory the decoder may take for its own tables and buffers; progressive
// pictures keep all coefficients, so this bounds what a header can make it
// allocate. Beyond it the library fails for lack of a backing store.
constexpr long kDecoderMemoryLimit = 512L * 1024 * 1024;

// A progressive picture with very many scans costs a full pass per scan.
constexpr int kMaxScans = 500;

// Decoded rows are held in one vector. Small pictures get their whole buffer
// at once; larger ones grow it as rows actually arrive, so a short file
// claiming a huge size fails before it costs the memory it claims.
constexpr std::size_t kInitialPixelBytes = 16u * 1024 * 1024;

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

void ErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// The library's warnings are not the user's business and must not reach
// standard error.
void OutputMessage(j_common_ptr) {}

// The Huffman decoder answers missing data with a warning and goes on with
// zeros, which would turn a short file claiming a huge size into a huge grey
// picture. Missing data is a failure here; other warnings are only counted.
void EmitMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  if (info->err->msg_code == JWRN_HIT_MARKER) ErrorExit(info);
  ++info->err->num_warnings;
}

// Watches the scans while a multi-scan picture is absorbed: caps their number
// (each costs a pass over the picture) and records which components had a DC
// scan. Huffman coding spends at least a bit per block there, so a picture
// whose every component had one is backed by data in proportion to its size.
struct ScanProgress {
  jpeg_progress_mgr pub;
  unsigned dcComponents;
};

void ScanMonitor(j_common_ptr common) {
  if (!common->is_decompressor) return;
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number > kMaxScans) ErrorExit(common);
  if (info->Ss != 0) return;
  auto* progress = reinterpret_cast<ScanProgress*>(info->progress);
  for (int i = 0; i < info->comps_in_scan && i < MAX_COMPS_IN_SCAN; ++i) {
    progress->dcComponents |= 1u << info->cur_comp_info[i]->component_index;
  }
}

void InstallErrorManager(ErrorManager& error) {
  jpeg_std_error(&error.pub);
  error.pub.error_exit = ErrorExit;
  error.pub.output_message = OutputMessage;
  error.pub.emit_message = EmitMessage;
}

// Source manager handing the library the whole buffer at once. Past the end
// it supplies end-of-image markers, as the library's own sources do: the
// Huffman decoder reports a marker hit while it still needs data, which
// EmitMessage turns into a failure, and the row loop checks once more that
// single-scan data did not end early.
struct MemorySource {
  jpeg_source_mgr pub;
  bool ranDry;
};

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

void InitSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr info) {
  auto* source = reinterpret_cast<MemorySource*>(info->src);
  source->ranDry = true;
  source->pub.next_input_byte = kEndOfImage;
  source->pub.bytes_in_buffer = sizeof kEndOfImage;
  return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
  jpeg_source_mgr* source = info->src;
  if (count <= 0) return;
  if (static_cast<unsigned long>(count) > source->bytes_in_buffer) {
    // Skipping past the end leaves nothing but the end marker.
    FillInputBuffer(info);
    return;
  }
  source->next_input_byte += count;
  source->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void TermSource(j_decompress_ptr) {}

struct DecodeState {
  jpeg_decompress_struct info;
  ErrorManager error;
  MemorySource source;
  ScanProgress progress;
  std::vector<std::uint8_t>* pixels;
  // CMYK pictures: converted to RGB through `inkRow`, one row of four
  // samples per pixel, instead of being refused.
  bool convertCmyk;
  std::vector<std::uint8_t>* inkRow;
  int width;
  int height;
};

// One row of ink amounts to RGB, each colour the white paper less its ink and
// the black. Adobe's writers (the usual source of CMYK JPEGs, marked by their
// APP14 segment) store the samples inverted: 255 is no ink.
void InkRowToRgb(const std::uint8_t* ink, std::uint8_t* rgb, std::size_t pixels, bool inverted) {
  for (std::size_t i = 0; i < pixels; ++i, ink += 4, rgb += 3) {
    const unsigned black = inverted ? ink[3] : 255u - ink[3];
    for (int c = 0; c < 3; ++c) {
      const unsigned paper = inverted ? ink[c] : 255u - ink[c];
      rgb[c] = static_cast<std::uint8_t>((paper * black + 127) / 255);
    }
  }
}

// Everything that can end in a longjmp. Returns false on any library error or
// an unacceptable picture; the caller destroys the decompressor either way.
bool RunDecoder(DecodeState& s, const std::uint8_t* data, std::size_t size) {
  if (setjmp(s.error.jump) != 0) return false;

  jpeg_create_decompress(&s.info);
  s.info.mem->max_memory_to_use = kDecoderMemoryLimit;
  s.progress.pub.progress_monitor = ScanMonitor;
  s.progress.dcComponents = 0;
  s.info.progress = &s.progress.pub;

  s.source.pub.init_source = InitSource;
  s.source.pub.fill_input_buffer = FillInputBuffer;
  s.source.pub.skip_input_data = SkipInputData;
  s.source.pub.resync_to_restart = jpeg_resync_to_restart;
  s.source.pub.term_source = TermSource;
  s.source.pub.next_input_byte = data;
  s.source.pub.bytes_in_buffer = size;
  s.source.ranDry = false;
  s.info.src = &s.source.pub;

  if (jpeg_read_header(&s.info, TRUE) != JPEG_HEADER_OK) return false;
  if (!ImageSizeAllowed(s.info.image_width, s.info.image_height)) return false;
  // The 6b library never decoded arithmetic coding, and its decoder fills
  // missing data with zeros without a word.
  if (s.info.arith_code) return false;
  // Asking for RGB also expands greyscale; inks are converted row by row.
  const bool ink = s.info.jpeg_color_space == JCS_CMYK || s.info.jpeg_color_space == JCS_YCCK;
  if (ink && !s.convertCmyk) return false;
  s.info.out_color_space = ink ? JCS_CMYK : JCS_RGB;
  s.info.scale_num = 1;
  s.info.scale_denom = 1;
  if (!jpeg_start_decompress(&s.info)) return false;
  const bool singleScan = !jpeg_has_multiple_scans(&s.info);
  if (!singleScan) {
    // The whole input is absorbed by now; a component without a DC scan
    // would come out as flat grey of whatever size the header claims.
    for (int c = 0; c < s.info.num_components; ++c) {
      if ((s.progress.dcComponents & (1u << s.info.comp_info[c].component_index)) == 0) return false;
    }
  }
  if (s.info.output_components != (ink ? 4 : 3) || !ImageSizeAllowed(s.info.output_width, s.info.output_height))
    return false;

  s.width = static_cast<int>(s.info.output_width);
  s.height = static_cast<int>(s.info.output_height);
  const std::size_t rowBytes = static_cast<std::size_t>(s.width) * 3;
  const std::size_t total = rowBytes * s.height;
  std::vector<std::uint8_t>& pixels = *s.pixels;
  // A single-scan picture is decoded while it is read, at most a couple of
  // block rows ahead of the output. Running dry or meeting a marker other than
  // a restart earlier means the data ended before the picture did.
  const JDIMENSION readAhead = 3 * DCTSIZE * static_cast<JDIMENSION>(std::max(1, s.info.max_v_samp_factor));
  if (ink) s.inkRow->resize(static_cast<std::size_t>(s.width) * 4);
  while (s.info.output_scanline < s.info.output_height) {
    const std::size_t needed = (s.info.output_scanline + 1) * rowBytes;
    if (pixels.capacity() < needed) {
      pixels.reserve(std::min(total, std::max({needed, pixels.capacity() * 2, kInitialPixelBytes})));
    }
    pixels.resize(needed);
    std::uint8_t* target = pixels.data() + s.info.output_scanline * rowBytes;
    JSAMPROW row = ink ? s.inkRow->data() : target;
    if (jpeg_read_scanlines(&s.info, &row, 1) != 1) return false;
    if (ink) InkRowToRgb(row, target, static_cast<std::size_t>(s.width), s.info.saw_Adobe_marker);
    if (singleScan && s.info.output_height - s.info.output_scanline > readAhead) {
      const int marker = s.info.unread_marker;
      if (s.source.ranDry || (marker != 0 && (marker < JPEG_RST0 || marker > JPEG_RST0 + 7))) return false;
    }
  }
  jpeg_finish_decompress(&s.info);
  return true;
}

// Destination manager collecting the output in a malloc'd buffer, which
// survives a longjmp and is freed by the caller.
struct MemoryDestination {
  jpeg_destination_mgr pub;
  JOCTET* buffer;
  std::size_t capacity;
  std::size_t used;
};

constexpr std::size_t kInitialOutputBytes = 64 * 1024;

void InitDestination(j_compress_ptr info) {
  auto* destination = reinterpret_cast<MemoryDestination*>(info->dest);
  destination->buffer = static_cast<JOCTET*>(std::malloc(kInitialOutputBytes));
  if (destination->buffer == nullptr) {
    ErrorExit(reinterpret_cast<j_common_ptr>(info));
  }
  destination->capacity = kInitialOutputBytes;
  destination->pub.next_output_byte = destination->buffer;
  destination->pub.free_in_buffer = destination->capacity;
}

boolean EmptyOutputBuffer(j_compress_ptr info) {
  // The library calls this only with the whole buffer full.
  auto* destination = reinterpret_cast<MemoryDestination*>(info->dest);
  const std::size_t grown = destination->capacity * 2;
  auto* buffer = static_cast<JOCTET*>(std::realloc(destination->buffer, grown));
  if (buffer == nullptr) {
    ErrorExit(reinterpret_cast<j_common_ptr>(info));
  }
  destination->buffer = buffer;
  destination->pub.next_output_byte = buffer + destination->capacity;
  destination->pub.free_in_buffer = grown - destination->capacity;
  destination->capacity = grown;
  return TRUE;
}

void TermDestination(j_compress_ptr info) {
  auto* destination = reinterpret_cast<MemoryDestination*>(info->dest);
  destination->used = destination->capacity - destination->pub.free_in_buffer;
}

struct EncodeState {
  jpeg_compress_struct info;
  ErrorManager error;
  MemoryDestination destination;
};

bool RunEncoder(EncodeState& s, const TImageExt& image, int quality) {
  if (setjmp(s.error.jump) != 0) return false;

  jpeg_create_compress(&s.info);
  s.destination.pub.init_destination = InitDestination;
  s.destination.pub.empty_output_buffer = EmptyOutputBuffer;
  s.destination.pub.term_destination = TermDestination;
  s.info.dest = &s.destination.pub;

  s.info.image_width = static_cast<JDIMENSION>(image.Width());
  s.info.image_height = static_cast<JDIMENSION>(image.Height());
  s.info.input_components = 3;
  s.info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&s.info);
  jpeg_set_quality(&s.info, std::clamp(quality, 0, 100), TRUE);
  jpeg_start_compress(&s.info, TRUE);
  const std::size_t rowBytes = image.RowBytes();
  while (s.info.next_scanline < s.info.image_height) {
    // The library takes non-const rows but only reads them.
    JSAMPROW row = const_cast<JSAMPLE*>(image.Pixels() + s.info.next_scanline * rowBytes);
    jpeg_write_scanlines(&s.info, &row, 1);
  }
  jpeg_finish_compress(&s.info);
  return true;
}

}  // namespace

bool DecodeJpeg(std::span<const std::uint8_t> bytes, TImageExt& image, TCmykJpeg cmyk) {
  image.Clear();
  if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;

  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> inkRow;
  DecodeState state;
  std::memset(&state, 0, sizeof state);
  InstallErrorManager(state.error);
  state.info.err = &state.error.pub;
  state.pixels = &pixels;
  state.convertCmyk = cmyk == TCmykJpeg::Convert;
  state.inkRow = &inkRow;

  bool decoded = false;
  try {
    decoded = RunDecoder(state, bytes.data(), bytes.size());
  } catch (const std::bad_alloc&) {
    decoded = false;
  }
  jpeg_destroy_decompress(&state.info);
  if (!decoded) return false;
  return image.AdoptPixels(state.width, state.height, 3, std::move(pixels));
}

bool EncodeJpeg(const TImageExt& image, int quality, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  if (image.Empty() || image.BytesPerPixel() != 3) return false;

  EncodeState state;
  std::memset(&state, 0, sizeof state);
  InstallErrorManager(state.error);
  state.info.err = &state.error.pub;

  const bool encoded = RunEncoder(state, image, quality);
  jpeg_destroy_compress(&state.info);
  bool copied = false;
  if (encoded) {
    try {
      bytes.assign(state.destination.buffer, state.destination.buffer + state.destination.used);
      copied = true;
    } catch (const std::bad_alloc&) {
      bytes.clear();
    }
  }
  std::free(state.destination.buffer);
  return copied;
}

}  // namespace quintrel
