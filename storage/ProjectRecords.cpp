// The nested records of a project file. The version numbers are those of the
// project format in which each field first appeared.
#include "storage/ProjectRecords.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "storage/RecordTransfer.h"

namespace quintrel {
namespace {

// Smallest stored size of a parameter, a photo and a railing slot: counts
// are checked against these before anything is made for them.
constexpr std::uint64_t kParameterBytes = 4 + 4 + 8;
constexpr std::uint64_t kPhotoMinBytes = 4 + 4 + 4 + 1 + 5 * 8;

std::uint64_t RailingSlotMinBytes(const TRecordTransfer& t) {
  std::uint64_t bytes = 4 + 3 * 8 + 1 + 1;
  if (t.Since(216)) bytes += 2;
  if (t.Since(223)) bytes += 8;
  return bytes;
}

}  // namespace

bool ExchangeParameters(TAppData& data, TBTLParameters& store, TRecordLog* log) {
  TRecordTransfer t(data, log);
  auto count = static_cast<std::uint32_t>(store.Count());
  t.Count("count", count);
  if (!t.Fits(count, kParameterBytes)) return false;
  if (t.Reading()) {
    store.Clear();
    t.Open("parameters", true);
    for (std::uint32_t i = 0; i < count && t.Ok(); ++i) {
      TBTLParameter p;
      t.Open("");
      t.Int("kind", p.Kind);
      t.Int("index", p.Index);
      t.Double("value", p.Value);
      t.Close();
      if (t.Ok()) store.Append(p.Kind, p.Index, p.Value);
    }
    t.Close();
  } else {
    for (int i = 0; i < store.Count(); ++i) {
      TBTLParameter p = *store.Get(i);
      t.Int("kind", p.Kind);
      t.Int("index", p.Index);
      t.Double("value", p.Value);
    }
  }
  return t.Ok();
}

bool ExchangeQuoteForm(TAppData& data, TBTLQuoteForm& form, TRecordLog* log) {
  TRecordTransfer t(data, log);
  t.Open("quoteForm");
  t.Text("name", form.Name);
  t.Text("email", form.Email);
  t.Text("phone", form.Phone);
  t.Text("address", form.Address);
  t.Text("town", form.Town);
  t.Text("postCode", form.PostCode);
  t.Text("province", form.Province);
  if (t.Since(6))
    t.Text("country", form.Country);
  else if (t.Reading())
    form.Country.clear();  // the form had no country yet
  t.Text("remarks", form.Remarks);
  if (t.Since(5))
    t.Byte("ownMounting", form.OwnMounting);
  else if (t.Reading())
    form.OwnMounting = 1;  // before the choice existed every customer mounted
  t.Close();
  return t.Ok();
}

bool ExchangePhoto(TAppData& data, TPhotoInput& photo, TRecordLog* log) {
  TRecordTransfer t(data, log);
  // Pictures are shared and never change: a read photo gets a new one.
  if (t.Reading() || !photo.Picture) photo.Picture = std::make_shared<TPhotoPicture>();
  TPhotoPicture& picture = *photo.Picture;
  t.Open("");
  std::string name = FileNameOf(picture.Path);
  t.Text("name", name);
  if (t.Reading()) picture.Path = name;
  t.Int("width", picture.TexWidth);
  t.Int("height", picture.TexHeight);
  std::uint8_t present = picture.JpegCopy.empty() ? 0 : 1;
  t.Count("jpegPresent", present);
  if (present != 0) {
    auto size = static_cast<std::uint32_t>(picture.JpegCopy.size());
    t.Unsigned("jpegBytes", size);
    if (t.Reading()) {
      // Sized only once the bytes are known to be there; a size of 0 reads
      // as no copy.
      picture.JpegCopy.clear();
      if (t.Fits(size, 1) && size > 0) {
        picture.JpegCopy.resize(size);
        t.At("jpeg");
        t.Check(data.Exchange(picture.JpegCopy.data(), static_cast<std::int32_t>(size)));
      }
    } else if (size > 0) {
      t.Check(data.Exchange(picture.JpegCopy.data(), static_cast<std::int32_t>(size)));
    }
  } else if (t.Reading()) {
    picture.JpegCopy.clear();
    t.Note("jpegBytes", std::uint32_t{0});
  }
  TPhotoPose& pose = photo.Pose;
  t.Double("Angle", pose.Angle);
  t.Double("Distance", pose.Distance);
  t.Double("EyeHeight", pose.EyeHeight);
  t.Double("PanX", pose.PanX);
  t.Double("PanY", pose.PanY);
  t.Close();
  return t.Ok();
}

bool ExchangePhotos(TAppData& data, std::vector<TPhotoInput>& photos, TRecordLog* log) {
  TRecordTransfer t(data, log);
  auto count = static_cast<std::int32_t>(photos.size());
  t.Count("photoCount", count);
  if (!t.Ok()) return false;
  if (t.Reading()) {
    // The program never keeps more; a larger count is damage.
    if (count < 0 || count > TBTLPhotoList::kMaxPhotos || !t.Fits(static_cast<std::uint64_t>(count), kPhotoMinBytes))
      return false;
    photos.assign(static_cast<std::size_t>(count), TPhotoInput{});
    t.Open("photos", true);
    for (TPhotoInput& photo : photos) {
      t.Check(ExchangePhoto(data, photo, log));
      if (!t.Ok()) break;
    }
    t.Close();
  } else {
    // The photos' pictures are most of a project's bytes: room for all of
    // them at once, rather than the content moved as each one is appended.
    std::uint64_t bytes = 0;
    for (const TPhotoInput& photo : photos)
      if (photo.Picture) bytes += kPhotoMinBytes + 4 + photo.Picture->Path.size() + photo.Picture->JpegCopy.size();
    data.Reserve(static_cast<std::int32_t>(std::min<std::uint64_t>(bytes, std::numeric_limits<std::int32_t>::max())));
    for (TPhotoInput& photo : photos) t.Check(ExchangePhoto(data, photo));
  }
  return t.Ok();
}

bool ExchangeRailings(TAppData& data, TAddOnChoices& railings, TRecordLog* log) {
  TRecordTransfer t(data, log);
  t.Open("railings");
  std::int32_t style = railings.RailingStyle;
  t.Int("style", style);
  railings.RailingStyle = style;
  auto count = static_cast<std::int32_t>(railings.Slots.size());
  t.Count("count", count);
  if (count < 0 || !t.Fits(static_cast<std::uint64_t>(count), RailingSlotMinBytes(t))) return false;
  if (t.Reading()) railings.Slots.assign(static_cast<std::size_t>(count), TRailingRecord{});
  t.Open("slots", true);
  for (TRailingRecord& slot : railings.Slots) {
    t.Open("");
    if (t.Since(216)) {
      // The code's high byte has never been used.
      std::uint16_t code = static_cast<std::uint8_t>(slot.Code);
      t.Word("code", code);
      const auto low = static_cast<std::uint8_t>(code & 0xFF);
      // A code no add-on has is damage; the slot keeps the railing rather
      // than an add-on nothing can build.
      slot.Code = low <= static_cast<std::uint8_t>(TAddOnCode::RearBeam) ? static_cast<TAddOnCode>(low)
                                                                          : TAddOnCode::Railing;
    }  // older files: every slot holds a railing, the only add-on there was
    if (t.Since(223)) t.Double("wingWidth", slot.WingWidth);  // older: no wing blinds yet, 0
    t.Text("name", slot.Name);
    t.Double("x", slot.X);
    t.Double("z", slot.Z);
    t.Double("length", slot.Length);
    t.Byte("orientation", slot.Orientation);
    t.Byte("active", slot.Active);
    t.Close();
    if (!t.Ok()) break;
  }
  t.Close();
  t.Close();
  return t.Ok();
}

}  // namespace quintrel
