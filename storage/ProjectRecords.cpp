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

bool ExchangeParameters(TAppData& data, TBTLParameters& store) {
  TRecordTransfer t(data);
  auto count = static_cast<std::uint32_t>(store.Count());
  t.Unsigned(count);
  if (!t.Fits(count, kParameterBytes)) return false;
  if (t.Reading()) {
    store.Clear();
    for (std::uint32_t i = 0; i < count && t.Ok(); ++i) {
      TBTLParameter p;
      t.Int(p.Kind);
      t.Int(p.Index);
      t.Double(p.Value);
      if (t.Ok()) store.Append(p.Kind, p.Index, p.Value);
    }
  } else {
    for (int i = 0; i < store.Count(); ++i) {
      TBTLParameter* p = store.Get(i);
      t.Int(p->Kind);
      t.Int(p->Index);
      t.Double(p->Value);
    }
  }
  return t.Ok();
}

bool ExchangeQuoteForm(TAppData& data, TBTLQuoteForm& form) {
  TRecordTransfer t(data);
  t.Text(form.Name);
  t.Text(form.Email);
  t.Text(form.Phone);
  t.Text(form.Address);
  t.Text(form.Town);
  t.Text(form.PostCode);
  t.Text(form.Province);
  if (t.Since(6))
    t.Text(form.Country);
  else if (t.Reading())
    form.Country.clear();  // the form had no country yet
  t.Text(form.Remarks);
  if (t.Since(5))
    t.Byte(form.OwnMounting);
  else if (t.Reading())
    form.OwnMounting = 1;  // before the choice existed every customer mounted
  return t.Ok();
}

bool ExchangePhoto(TAppData& data, TBTLPhoto& photo) {
  TRecordTransfer t(data);
  std::string name = FileNameOf(photo.Path);
  t.Text(name);
  if (t.Reading()) photo.Path = name;
  t.Int(photo.TexWidth);
  t.Int(photo.TexHeight);
  std::uint8_t present = photo.HasJpegCopy() ? 1 : 0;
  t.Byte(present);
  if (present != 0) {
    auto size = static_cast<std::uint32_t>(photo.JpegCopy.size());
    t.Unsigned(size);
    if (t.Reading()) {
      // Sized only once the bytes are known to be there; a size of 0 reads
      // as no copy.
      photo.JpegCopy.clear();
      if (t.Fits(size, 1) && size > 0) {
        photo.JpegCopy.resize(size);
        t.Check(data.Exchange(photo.JpegCopy.data(), static_cast<std::int32_t>(size)));
      }
    } else if (size > 0) {
      t.Check(data.Exchange(photo.JpegCopy.data(), static_cast<std::int32_t>(size)));
    }
  } else if (t.Reading()) {
    photo.JpegCopy.clear();
  }
  t.Double(photo.Angle);
  t.Double(photo.Distance);
  t.Double(photo.EyeHeight);
  t.Double(photo.PanX);
  t.Double(photo.PanY);
  return t.Ok();
}

bool ExchangePhotos(TAppData& data, TMKList<TBTLPhoto>& photos) {
  TRecordTransfer t(data);
  std::int32_t count = photos.Count();
  t.Int(count);
  if (!t.Ok()) return false;
  if (t.Reading()) {
    // The program never keeps more; a larger count is damage.
    if (count < 0 || count > TBTLPhotoList::kMaxPhotos || !t.Fits(static_cast<std::uint64_t>(count), kPhotoMinBytes))
      return false;
    photos.Clear();
    for (std::int32_t i = 0; i < count && t.Ok(); ++i) {
      auto* photo = new TBTLPhoto;
      photos.Add(photo);
      t.Check(ExchangePhoto(data, *photo));
    }
  } else {
    // The photos' pictures are most of a project's bytes: room for all of
    // them at once, rather than the content moved as each one is appended.
    std::uint64_t bytes = 0;
    for (int i = 0; i < photos.Count(); ++i) {
      const TBTLPhoto& photo = *photos.Get(i);
      bytes += kPhotoMinBytes + 4 + photo.Path.size() + photo.JpegCopy.size();
    }
    data.Reserve(static_cast<std::int32_t>(std::min<std::uint64_t>(bytes, std::numeric_limits<std::int32_t>::max())));
    for (int i = 0; i < photos.Count(); ++i) t.Check(ExchangePhoto(data, *photos.Get(i)));
  }
  return t.Ok();
}

TRailingList RailingsOf(const TBTLRailingManager& manager) {
  TRailingList list;
  list.Style = manager.RailingStyle();
  for (int i = 0; i < manager.Count(); ++i) list.Slots.push_back(TBTLRailingManager::Record(*manager.Slot(i)));
  return list;
}

bool ExchangeRailings(TAppData& data, TRailingList& railings) {
  TRecordTransfer t(data);
  t.Int(railings.Style);
  auto count = static_cast<std::int32_t>(railings.Slots.size());
  t.Int(count);
  if (count < 0 || !t.Fits(static_cast<std::uint64_t>(count), RailingSlotMinBytes(t))) return false;
  if (t.Reading()) railings.Slots.assign(static_cast<std::size_t>(count), TRailingRecord{});
  for (TRailingRecord& slot : railings.Slots) {
    if (t.Since(216)) {
      // The code's high byte has never been used.
      std::uint16_t code = static_cast<std::uint8_t>(slot.Code);
      t.Word(code);
      const auto low = static_cast<std::uint8_t>(code & 0xFF);
      // A code no add-on has is damage; the slot keeps the railing rather
      // than an add-on nothing can build.
      slot.Code = low <= static_cast<std::uint8_t>(TAddOnCode::RearBeam) ? static_cast<TAddOnCode>(low)
                                                                          : TAddOnCode::Railing;
    }  // older files: every slot holds a railing, the only add-on there was
    if (t.Since(223)) t.Double(slot.WingWidth);  // older: no wing blinds yet, 0
    t.Text(slot.Name);
    t.Double(slot.X);
    t.Double(slot.Z);
    t.Double(slot.Length);
    t.Byte(slot.Orientation);
    t.Byte(slot.Active);
    if (!t.Ok()) break;
  }
  return t.Ok();
}

}  // namespace quintrel
