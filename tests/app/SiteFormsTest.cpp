// The place window TPlaceF and the date window TDateF driven through their
// controls: layout and captions, the two place lists with their flags, a
// row filling the fields, "[custom]" after typing, acceptance and its
// refusal, Escape, the map page; the date field, calendar and time field
// in step and the accepted date number.
// Runs on Qt's offscreen platform unless another one is set.
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "app/forms/DateForm.h"
#include "app/forms/PlaceForm.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "i18n/Localisation.h"
#include "site/SiteTexts.h"
#include "ui/InfoLinks.h"

namespace quintrel {
namespace {

// Converts a UTF-8 literal to QString, so that expected captions with Polish letters compare as
// characters and not as bytes.
QString Utf8(const char* utf8) { return QString::fromUtf8(utf8); }

// Looks up a child by object name. A missing child records a non-fatal failure and returns null,
// because ASSERT_* only compiles in functions returning void. Callers that dereference the result
// rely on the widget existing, or check it first as the controls loop does.
template <class Widget>
Widget* Find(QWidget& form, const char* name) {
  Widget* widget = form.findChild<Widget*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

class PlaceFormTest : public ::testing::Test {
 protected:
  // Loads the language data once for the whole suite, before any test's SetUp runs.
  static void SetUpTestSuite() { ASSERT_TRUE(InitLanguage("quintrel")); }
  // Every test starts from Polish captions and the built-in places. The list is filled before
  // Prepare so that the form has rows to show.
  void SetUp() override {
    SetInterfaceLanguage("PL");
    FillBuiltInPlaces(places);
    form.Prepare(site, places);
    form.show();
  }
  // The interface language is set through a free function and so outlives the fixture; tests that
  // switch to EN must not leak that into the next test.
  void TearDown() override { SetInterfaceLanguage("PL"); }

  QLineEdit* Field(const char* name) { return Find<QLineEdit>(form, name); }
  QTableWidget* List(const char* name) { return Find<QTableWidget>(form, name); }
  // Matches column 0 exactly. With no match it records a failure and returns row 0, so the test
  // carries on instead of indexing past the table.
  int RowOf(QTableWidget* list, const char* utf8) {
    for (int row = 0; row < list->rowCount(); ++row)
      if (list->item(row, 0)->text() == Utf8(utf8)) return row;
    ADD_FAILURE() << "no row " << utf8;
    return 0;
  }
  // Clicks the centre of the cell on the viewport, as a user would, so the form's own click
  // handling fills the fields.
  void ChooseRow(QTableWidget* list, const char* utf8) {
    const int row = RowOf(list, utf8);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
  }

  // Declared before the form, so both are built before it and destroyed after it.
  TMKList<TBTLLocation> places;
  TSiteValues site;
  TPlaceF form;
};

TEST_F(PlaceFormTest, ControlsCaptionsAndTheStartingFields) {
  // The place window's size is pinned exactly, unlike the date window, which may grow.
  EXPECT_EQ(form.size(), QSize(413, 335));
  EXPECT_EQ(form.windowTitle(), Utf8("Miejsce budowy wiaty do symulacji"));
  const struct {
    const char* Name;
    QRect Place;
  } controls[] = {{"Lat", {136, 8, 81, 21}},           {"Long", {136, 32, 81, 21}},
                  {"Zone", {136, 56, 81, 21}},         {"NM", {136, 80, 113, 21}},
                  {"ImageButton1", {264, 78, 145, 25}}, {"PageControl1", {8, 112, 401, 177}},
                  {"Accept", {264, 296, 145, 33}},      {"Cancel", {8, 304, 129, 25}}};
  // ASSERT, because geometry() below dereferences the pointer.
  for (const auto& c : controls) {
    QWidget* widget = Find<QWidget>(form, c.Name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.Place) << c.Name;
  }
  EXPECT_EQ(Find<QLabel>(form, "Label1")->text(), Utf8("Szer. geograficzna"));
  EXPECT_TRUE(Find<QLabel>(form, "Label1")->font().bold());
  EXPECT_EQ(Find<QLabel>(form, "Label2")->text(), Utf8("( + = N , - = S)"));
  EXPECT_FALSE(Find<QLabel>(form, "Label6")->font().bold());
  EXPECT_EQ(Find<QPushButton>(form, "ImageButton1")->text(), Utf8("Zobacz na mapie"));
  QTabWidget* tabs = Find<QTabWidget>(form, "PageControl1");
  EXPECT_EQ(tabs->tabText(0), Utf8("Polska"));
  EXPECT_EQ(tabs->tabText(1), Utf8("Świat"));

  // With a default-constructed site the fields show Gdańsk, also row 0 of the Polish list, written
  // with a decimal comma.
  EXPECT_EQ(Field("Lat")->text(), "54,3515");
  EXPECT_EQ(Field("Long")->text(), "18,6513");
  EXPECT_EQ(Field("Zone")->text(), "-1");
  EXPECT_EQ(Field("NM")->text(), Utf8("Gdańsk"));

  // The captions follow the interface language.
  SetInterfaceLanguage("EN");
  // Prepare runs again after the switch, and the captions are read back only after it.
  form.Prepare(site, places);
  EXPECT_EQ(Find<QLabel>(form, "Label1")->text(), "Latitude");
  EXPECT_EQ(List("WorldList")->horizontalHeaderItem(1)->text(), "Country");
}

TEST_F(PlaceFormTest, TheListsHoldThePolishAndTheWorldPlacesWithFlags) {
  QTableWidget* polish = List("AUList");
  QTableWidget* world = List("WorldList");
  // Fatal, so that the fixed index 4 and the row loops below cannot run past the table.
  ASSERT_EQ(polish->rowCount(), 11);
  ASSERT_EQ(world->rowCount(), 11);
  EXPECT_EQ(polish->item(0, 0)->text(), Utf8("Gdańsk"));
  EXPECT_EQ(polish->item(4, 1)->text(), Utf8("małopolskie"));
  EXPECT_EQ(world->item(0, 0)->text(), "Londyn");
  EXPECT_EQ(world->item(RowOf(world, "Nowy Jork"), 1)->text(), "USA");
  EXPECT_EQ(polish->horizontalHeaderItem(0)->text(), Utf8("Miejscowość"));
  EXPECT_EQ(polish->horizontalHeaderItem(1)->text(), Utf8("Województwo"));
  EXPECT_EQ(polish->columnWidth(0), 160);
  // textAlignment() returns an int, hence the cast of the flag.
  EXPECT_EQ(polish->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
  for (QTableWidget* list : {polish, world})
    for (int row = 0; row < list->rowCount(); ++row) EXPECT_FALSE(list->item(row, 0)->icon().isNull()) << row;
  EXPECT_EQ(polish->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(polish->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(PlaceFormTest, ARowFillsTheFieldsAndTypingMakesTheNameCustom) {
  // The world tab is made current first, so that WorldList is shown and its rows have on-screen
  // rectangles to click.
  Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
  ChooseRow(List("WorldList"), "Nowy Jork");
  // The name field joins the city and the country with " , ".
  EXPECT_EQ(Field("NM")->text(), "Nowy Jork , USA");
  EXPECT_EQ(Field("Zone")->text(), "5");
  EXPECT_EQ(Field("Lat")->text(), "40,7167");
  EXPECT_EQ(Field("Long")->text(), "-74,0167");

  // keyClicks appends at the cursor, which is at the end after the row filled the field, so
  // "40,7167" becomes "40,71671". Any edit of a coordinate replaces the name with "[custom]".
  QTest::keyClicks(Field("Lat"), "1");
  EXPECT_EQ(Field("NM")->text(), "[custom]");
  EXPECT_EQ(Field("Lat")->text(), "40,71671");
  QTest::keyClicks(Field("Zone"), "0");
  EXPECT_EQ(Field("NM")->text(), "[custom]");

  // Acceptance parses the comma text, so "40,71671" becomes 40.71671 and zone "50" becomes 50.
  // Exact double equality holds because the same decimal is parsed on both sides.
  QTest::mouseClick(Find<QPushButton>(form, "Accept"), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(site.latitude, 40.71671);
  EXPECT_EQ(site.longitude, -74.0167);
  EXPECT_EQ(site.timeZone, 50);
  EXPECT_EQ(site.cityName, "[custom]");
}

TEST_F(PlaceFormTest, ADoubleClickedRowIsAccepted) {
  QTableWidget* polish = List("AUList");
  const QPoint centre = polish->visualItemRect(polish->item(RowOf(polish, "Kraków"), 0)).center();
  // A double click comes after the press and release of its first click.
  QTest::mouseClick(polish->viewport(), Qt::LeftButton, {}, centre);
  // The form accepts on a double click without an Accept click: the result is Accepted and the
  // site holds Kraków's values.
  QTest::mouseDClick(polish->viewport(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(ToUtf8(site.cityName), "Kraków");
  EXPECT_EQ(site.latitude, 50.0833);
}

TEST_F(PlaceFormTest, ACoordinateThatIsNoNumberKeepsTheWindowOpen) {
  Field("Long")->setText("abc");
  Field("NM")->setText("Nowhere");
  MessageCapture messages;
  // Return in the name field asks for acceptance. The unparsable longitude refuses it, so the
  // window stays open.
  QTest::keyClick(Field("NM"), Qt::Key_Return);
  // In the interface language, Polish here.
  EXPECT_EQ(messages.Messages(),
            std::vector<std::string>{FromUtf8("'abc' nie jest poprawną liczbą zmiennoprzecinkową")});
  // The refusal writes nothing, not even the valid name "Nowhere"; the site keeps its earlier
  // values.
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(site.longitude, 18.6513);
  EXPECT_EQ(ToUtf8(site.cityName), "Gdańsk");

  // Escape rejects the dialog and still leaves the site unchanged.
  QTest::keyClick(Field("NM"), Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(site.longitude, 18.6513);
}

TEST_F(PlaceFormTest, TheMapButtonOpensTheTypedPlace) {
  std::vector<std::string> opened;
  // The replacement opener records addresses instead of opening them. It captures `opened` by
  // reference, so the previous opener is restored before `opened` goes out of scope.
  const TUrlOpener previous = SetUrlOpener([&opened](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  Field("Lat")->setText("51,5");
  Field("Long")->setText("-0,1667");
  QTest::mouseClick(Find<QPushButton>(form, "ImageButton1"), Qt::LeftButton);
  SetUrlOpener(previous);
  // The address uses a decimal point and four decimals, so "51,5" becomes 51.5000 and "-0,1667"
  // becomes -0.1667. The window stays open.
  EXPECT_EQ(opened,
            std::vector<std::string>{"https://www.openstreetmap.org/?lat=51.5000&lon=-0.1667&zoom=12&layers=M"});
  EXPECT_TRUE(form.isVisible());
}

class DateFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(InitLanguage("quintrel")); }
  void SetUp() override {
    SetInterfaceLanguage("PL");
    // The starting value is given as year, month, day, hour, minute and second.
    form.Prepare(DateTimeOf({2015, 12, 21, 18, 30, 0}));
    form.show();
  }

  TDateF form;
};

TEST_F(DateFormTest, ControlsAndTheDateShown) {
  // At least the classic layout; wider where the font needs it.
  EXPECT_GE(form.width(), 225);
  EXPECT_GE(form.height(), 258);
  EXPECT_EQ(form.windowTitle(), Utf8("Wybierz datę i czas"));
  EXPECT_EQ(Find<QLabel>(form, "Label1")->text(), "Data");
  EXPECT_EQ(Find<QLabel>(form, "Label2")->text(), "Czas");
  // Each control must lie inside the window and be no narrower than its minimum size hint, so none
  // is clipped.
  for (const char* name : {"Date", "Time", "Cal", "Accept", "Cancel"}) {
    QWidget* widget = Find<QWidget>(form, name);
    EXPECT_TRUE(form.rect().contains(widget->geometry())) << name;
    EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << name;
  }
  EXPECT_EQ(Find<QWidget>(form, "Date")->pos(), QPoint(24, 24));
  EXPECT_GE(Find<QWidget>(form, "Date")->width(), 81);
  EXPECT_EQ(Find<QWidget>(form, "Cal")->pos(), QPoint(16, 56));
  // The time field starts at or right of the date field's right edge, so the two never overlap.
  EXPECT_GE(Find<QWidget>(form, "Time")->x(), Find<QWidget>(form, "Date")->geometry().right());
  EXPECT_EQ(Find<QPushButton>(form, "Accept")->text(), "Akceptuj");
  EXPECT_EQ(Find<QDateEdit>(form, "Date")->date(), QDate(2015, 12, 21));
  EXPECT_EQ(Find<QCalendarWidget>(form, "Cal")->selectedDate(), QDate(2015, 12, 21));
  EXPECT_EQ(Find<QCalendarWidget>(form, "Cal")->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
  EXPECT_EQ(Find<QTimeEdit>(form, "Time")->time(), QTime(18, 30));
  // Before any edit, Chosen returns the prepared value unchanged.
  EXPECT_EQ(form.Chosen(), DateTimeOf({2015, 12, 21, 18, 30, 0}));
}

TEST_F(DateFormTest, DateFieldAndCalendarFollowEachOtherAndTheTimeIsKept) {
  auto* date = Find<QDateEdit>(form, "Date");
  auto* calendar = Find<QCalendarWidget>(form, "Cal");
  date->setDate(QDate(2016, 1, 15));
  EXPECT_EQ(calendar->selectedDate(), QDate(2016, 1, 15));
  calendar->setSelectedDate(QDate(2016, 2, 3));
  // setSelectedDate does not emit clicked, so the test emits it as a user's click would.
  emit calendar->clicked(QDate(2016, 2, 3));
  EXPECT_EQ(date->date(), QDate(2016, 2, 3));
  Find<QTimeEdit>(form, "Time")->setTime(QTime(7, 45));
  // Return accepts. Chosen combines the date field with the time field: 2016-02-03 and 07:45 give
  // "2016-02-03 07:45:00".
  QTest::keyClick(date, Qt::Key_Return);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(DateTimeText(form.Chosen()), "2016-02-03 07:45:00");
}

TEST_F(DateFormTest, EscapeCloses) {
  QTest::keyClick(Find<QDateEdit>(form, "Date"), Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  // Escape rejects the date window as well.
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace quintrel
