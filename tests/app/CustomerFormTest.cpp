// The customer form TDataF driven through its controls: opening with the
// stored name and mail beside the fields' own contents, placement on the
// main window's lower right corner, Enter walking the fields, the country
// and province lists in the interface language, Accept, Cancel and Escape.
// Runs on Qt's offscreen platform unless another one is set.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/forms/CustomerForm.h"
#include "core/Text.h"
#include "i18n/Localisation.h"

namespace quintrel {
namespace {

QString Utf8(const char* utf8) { return QString::fromUtf8(utf8); }

// Each test gets a fresh fixture: a shown 850 by 500 main window at (100, 80), an empty stored
// form, and a TDataF bound to both. OnAccepted only counts, so a test can tell how often Accept
// went through. Members are built in declaration order, so `main` and `stored` must stay above
// `form`. In reverse order `form` is destroyed before its parent `main`.
class CustomerFormTest : public ::testing::Test {
 protected:
  // InitLanguage runs once for the whole suite; if it fails, ASSERT_TRUE stops the suite before
  // any test touches a caption.
  static void SetUpTestSuite() { ASSERT_TRUE(InitLanguage("quintrel")); }
  void SetUp() override {
    // Every test starts in Polish, and the captions expected below are the Polish ones. TearDown
    // puts Polish back after tests that switch languages.
    SetInterfaceLanguage("PL");
    main.setGeometry(100, 80, 850, 500);
    // The main window must be shown and placed, because the form's placement is checked against
    // its frame geometry.
    main.show();
    form.OnAccepted = [this] { ++accepted; };
  }
  void TearDown() override { SetInterfaceLanguage("PL"); }

  // Looks a control up by object name. A missing one is reported with that name, and null is
  // returned.
  template <class Widget>
  Widget* Find(const char* name) {
    Widget* widget = form.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // The combo box's item captions in list order, so a whole list can be compared in one
  // expectation.
  QStringList Items(const char* combo) {
    QStringList items;
    QComboBox* box = Find<QComboBox>(combo);
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
  }
  // setCurrentIndex alone does not emit activated; emitting it by hand makes the form react as it
  // would to a user's choice.
  void Choose(const char* combo, int index) {
    QComboBox* box = Find<QComboBox>(combo);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  QWidget main;
  TBTLQuoteForm stored;
  TDataF form{stored, &main};
  int accepted = 0;
};

TEST_F(CustomerFormTest, ControlsAndCaptions) {
  EXPECT_EQ(form.size(), QSize(328, 391));
  EXPECT_EQ(form.windowTitle(), "Formularz do wyceny");
  struct TCase {
    const char* name;
    QRect place;
  };
  // Each rectangle is x, y, width and height in the form's coordinates. For example, Accept starts
  // at (200, 352) and is 121 by 33.
  for (const TCase& c : {TCase{"FName", {8, 24, 313, 21}}, TCase{"Mail", {8, 64, 161, 21}},
                         TCase{"Phone", {176, 64, 145, 21}}, TCase{"Address", {8, 104, 313, 21}},
                         TCase{"Suburb", {8, 144, 193, 21}}, TCase{"PostCode", {208, 144, 113, 21}},
                         TCase{"State", {8, 184, 193, 21}}, TCase{"Country", {208, 184, 113, 21}},
                         TCase{"GroupBox2", {8, 216, 313, 57}}, TCase{"Remarks", {8, 296, 313, 49}},
                         TCase{"Cancel", {8, 360, 97, 25}}, TCase{"Accept", {200, 352, 121, 33}}}) {
    QWidget* widget = Find<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.place) << c.name;
  }
  EXPECT_EQ(Find<QLabel>("Label1")->text(), Utf8("Nazwa firmy lub imię i nazwisko"));
  EXPECT_TRUE(Find<QLabel>("Label1")->font().bold());
  EXPECT_EQ(Find<QLabel>("Label9")->text(), Utf8("Uwagi / sugestie"));
  EXPECT_EQ(Find<QGroupBox>("GroupBox2")->title(), Utf8("Montaż"));
  EXPECT_TRUE(Find<QRadioButton>("Mat1")->isChecked());
  EXPECT_EQ(Find<QRadioButton>("Mat2")->text(), "Montaż Velmora");
  EXPECT_EQ(Find<QPushButton>("Accept")->text(), "Akceptuj");
  EXPECT_FALSE(Find<QComboBox>("Country")->isEditable());
  EXPECT_FALSE(Find<QComboBox>("State")->isEditable());

  // After a language switch, Prepare re-reads the captions. Cancel must then equal the translation
  // and no longer be the Polish word.
  SetInterfaceLanguage("EN");
  form.Prepare();
  EXPECT_EQ(Find<QPushButton>("Cancel")->text().toStdString(), ToUtf8(Translate("Anuluj")));
  EXPECT_NE(Find<QPushButton>("Cancel")->text(), "Anuluj");

  // The installation choices show their whole captions in every language.
  for (const char* language : {"PL", "EN", "DE", "FR"}) {
    SetInterfaceLanguage(language);
    form.Prepare();
    for (const char* name : {"Mat1", "Mat2"}) {
      const QRadioButton* radio = Find<QRadioButton>(name);
      EXPECT_GE(radio->width(), radio->sizeHint().width()) << language << " " << name;
      EXPECT_LE(radio->geometry().right(), Find<QGroupBox>("GroupBox2")->width()) << language << " " << name;
    }
  }
}

// The phone number set before Open must survive, because Open replaces only the name and mail
// fields.
TEST_F(CustomerFormTest, OpenTakesNameAndMailKeepsTheRestAndSitsInTheCorner) {
  Find<QLineEdit>("Phone")->setText("123");
  form.Open(FromUtf8("Zofia Łęcka"), "z@example.com");
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.isModal());
  EXPECT_EQ(Find<QLineEdit>("FName")->text(), Utf8("Zofia Łęcka"));
  EXPECT_EQ(Find<QLineEdit>("Mail")->text(), "z@example.com");
  EXPECT_EQ(Find<QLineEdit>("Phone")->text(), "123");
  const QRect mainFrame = main.frameGeometry();
  const QRect own = form.frameGeometry();
  // Left plus width gives the outer right edge; with the bottom edge this pins the form's frame to
  // the main window's lower right corner.
  EXPECT_EQ(own.left() + own.width(), mainFrame.left() + mainFrame.width());
  EXPECT_EQ(own.top() + own.height(), mainFrame.top() + mainFrame.height());
  EXPECT_EQ(form.focusWidget(), Find<QLineEdit>("FName"));
}

// The loop stops one short of the chain's end, because State has no successor to move to.
TEST_F(CustomerFormTest, EnterWalksTheContactFieldsAndNeverAccepts) {
  form.Open("", "");
  const char* chain[] = {"FName", "Mail", "Phone", "Address", "Suburb", "PostCode", "State"};
  for (size_t i = 0; i + 1 < std::size(chain); ++i) {
    QWidget* from = Find<QWidget>(chain[i]);
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), Find<QWidget>(chain[i + 1])) << chain[i];
  }
  // The keypad Enter on Phone, Return on State and Return on the form itself must neither accept
  // nor close.
  QTest::keyClick(Find<QWidget>("Phone"), Qt::Key_Enter);
  QTest::keyClick(Find<QWidget>("State"), Qt::Key_Return);
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_EQ(accepted, 0);
  EXPECT_TRUE(form.isVisible());
  // Typing still reaches the name field after all the Enter presses.
  QTest::keyClicks(Find<QWidget>("FName"), "Ala ma kota");
  EXPECT_EQ(Find<QLineEdit>("FName")->text(), "Ala ma kota");
}

TEST_F(CustomerFormTest, CountriesAndProvinces) {
  // No interface language yet: no country, the Polish provinces.
  SetInterfaceLanguage("");
  form.Prepare();
  EXPECT_EQ(Items("Country"), (QStringList{"AT: Austria", "DE: Niemcy", "EN: Anglia", "PL: Polska", "FR: Francja",
                                           "IE: Irlandia"}));
  EXPECT_EQ(Find<QComboBox>("Country")->currentIndex(), -1);
  EXPECT_EQ(Items("State").size(), 16);
  EXPECT_EQ(Items("State")[0], Utf8("dolnośląskie"));

  // Index 5 is "IE: Irlandia", which gives its four provinces with none chosen. Index 2, "EN:
  // Anglia", then gives 45 counties ending with West Yorkshire.
  Choose("Country", 5);
  EXPECT_EQ(Items("State"), (QStringList{"Leinster", "Ulster", "Munster", "Connacht"}));
  EXPECT_EQ(Find<QComboBox>("State")->currentIndex(), -1);
  Choose("Country", 2);
  EXPECT_EQ(Items("State").size(), 45);
  EXPECT_EQ(Items("State").back(), "West Yorkshire");

  // A form whose country nobody chose opens on the interface language's.
  SetInterfaceLanguage("DE");
  // A form built after German is set opens on "DE: " (index 1) with the German states;
  // Baden-Württemberg comes first.
  TDataF fresh(stored, &main);
  fresh.Open("", "");
  const QComboBox* country = fresh.findChild<QComboBox*>("Country");
  const QComboBox* state = fresh.findChild<QComboBox*>("State");
  EXPECT_EQ(country->currentIndex(), 1);
  EXPECT_TRUE(country->currentText().startsWith("DE: "));
  ASSERT_EQ(state->count(), 16);
  EXPECT_EQ(state->itemText(0), Utf8("Baden-Württemberg"));
  // Until a choice is made, a flag click moves the preselection along.
  SetInterfaceLanguage("FR");
  // With no country chosen yet, switching to French moves the preselection to index 4, whose first
  // province is Alsace.
  fresh.Prepare();
  EXPECT_EQ(country->currentIndex(), 4);
  EXPECT_EQ(state->itemText(0), "Alsace");
}

TEST_F(CustomerFormTest, ReopeningAndFlagClicksKeepTheChosenCountryAndProvince) {
  struct TCase {
    const char* what;
    // The third case keeps the Polish preselection (index 3) and only picks province 5, which is
    // małopolskie.
    int country;  // -1: the preselected one stays, only a province is chosen
    int province;
    int expectedCountry;
    const char* expectedProvince;
  };
  for (const TCase& c : {TCase{"Irish province", 5, 2, 5, "Munster"},
                         TCase{"English county", 2, 44, 2, "West Yorkshire"},
                         TCase{"province of the preselected country", -1, 5, 3, "małopolskie"}}) {
    SetInterfaceLanguage("PL");
    TDataF window(stored, &main);
    window.Open("", "");
    auto* country = window.findChild<QComboBox*>("Country");
    auto* province = window.findChild<QComboBox*>("State");
    if (c.country >= 0) {
      country->setCurrentIndex(c.country);
      emit country->activated(c.country);
    }
    province->setCurrentIndex(c.province);
    emit province->activated(c.province);

    // Flag clicks while the form is open, then closing and reopening.
    for (const char* language : {"DE", "FR", "EN"}) {
      // Each language switch must leave both the chosen country and the chosen province in place.
      SetInterfaceLanguage(language);
      window.Prepare();
      EXPECT_EQ(country->currentIndex(), c.expectedCountry) << c.what << " " << language;
      EXPECT_EQ(province->currentText(), Utf8(c.expectedProvince)) << c.what << " " << language;
    }
    // Only the captions follow the language: after the last switch, item 3 reads "PL: " plus the
    // English translation of Polska.
    EXPECT_EQ(country->itemText(3).toStdString(), ToUtf8("PL: " + Translate("Polska"))) << c.what;
    // Cancel, then a reopen in German and a second reopen, must still show the same choice.
    QTest::mouseClick(window.findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    SetInterfaceLanguage("DE");
    window.Open("", "");
    EXPECT_EQ(country->currentIndex(), c.expectedCountry) << c.what;
    EXPECT_EQ(province->currentText(), Utf8(c.expectedProvince)) << c.what;
    window.Open("", "");
    EXPECT_EQ(province->currentText(), Utf8(c.expectedProvince)) << c.what;
  }
}

TEST_F(CustomerFormTest, AfterAProjectIsOpenedEveryStoredFieldShowsAndAcceptKeepsThem) {
  struct TCase {
    const char* what;
    const char* country;
    const char* province;
  };
  // The cases cover a country and province both in the lists, an empty country, and entries the
  // lists do not hold. Each must show as stored.
  for (const TCase& c : {TCase{"listed country and province", "IE: Irlandia", "Munster"},
                         TCase{"no country stored", "", ""},
                         TCase{"entries the lists lack", "CZ: Czechy", "Morawy"}}) {
    // Something typed and accepted before the project came.
    form.Open("", "");
    Find<QLineEdit>("Phone")->setText("111");
    Find<QLineEdit>("Address")->setText("Old street");
    QTest::mouseClick(Find<QPushButton>("Accept"), Qt::LeftButton);

    // Opening a project replaces the stored data.
    TBTLQuoteForm project;
    project.Name = FromUtf8("Zofia Łęcka");
    project.Email = "z@example.com";
    project.Phone = "+48 600 100 200";
    project.Address = FromUtf8("ul. Różana 5");
    project.Town = FromUtf8("Łódź");
    project.PostCode = "90-001";
    project.Province = FromUtf8(c.province);
    project.Country = FromUtf8(c.country);
    project.Remarks = FromUtf8("Brama od wschodu\nbez rynny");
    project.OwnMounting = 0;
    stored = project;

    form.Open(stored.Name, stored.Email);
    EXPECT_EQ(Find<QLineEdit>("FName")->text(), Utf8("Zofia Łęcka")) << c.what;
    EXPECT_EQ(Find<QLineEdit>("Phone")->text(), "+48 600 100 200") << c.what;
    EXPECT_EQ(Find<QLineEdit>("Address")->text(), Utf8("ul. Różana 5")) << c.what;
    EXPECT_EQ(Find<QLineEdit>("Suburb")->text(), Utf8("Łódź")) << c.what;
    EXPECT_EQ(Find<QLineEdit>("PostCode")->text(), "90-001") << c.what;
    EXPECT_EQ(Find<QPlainTextEdit>("Remarks")->toPlainText(), Utf8("Brama od wschodu\nbez rynny")) << c.what;
    EXPECT_TRUE(Find<QRadioButton>("Mat2")->isChecked()) << c.what;
    EXPECT_EQ(Find<QComboBox>("State")->currentText(), Utf8(c.province)) << c.what;
    // A non-empty country string takes this branch; the empty case takes the else branch.
    if (*c.country != 0) {
      EXPECT_EQ(Find<QComboBox>("Country")->currentText(), Utf8(c.country)) << c.what;
      // A flag click keeps what the project brought.
      SetInterfaceLanguage("EN");
      form.Prepare();
      EXPECT_EQ(Find<QComboBox>("State")->currentText(), Utf8(c.province)) << c.what;
      SetInterfaceLanguage("PL");
      form.Prepare();
      EXPECT_EQ(Find<QComboBox>("Country")->currentText(), Utf8(c.country)) << c.what;
    } else {
      // With no stored country, the form opens on the interface language's country, and Polish is
      // set. Accepting therefore stores "PL: Polska", so the expected record is adjusted to match.
      EXPECT_EQ(Find<QComboBox>("Country")->currentText(), "PL: Polska") << c.what;
      project.Country = "PL: Polska";
    }

    QTest::mouseClick(Find<QPushButton>("Accept"), Qt::LeftButton);
    // The whole stored form is compared at once, so any field that Accept drops or changes fails
    // this case.
    EXPECT_EQ(stored, project) << c.what;
    // Reopened after accepting, the fields still show the same.
    form.Open(stored.Name, stored.Email);
    EXPECT_EQ(Find<QLineEdit>("Phone")->text(), "+48 600 100 200") << c.what;
  }
}

TEST_F(CustomerFormTest, AcceptStoresEveryField) {
  SetInterfaceLanguage("PL");
  form.Open("", "");
  Find<QLineEdit>("FName")->setText(Utf8("Józef Żak"));
  Find<QLineEdit>("Mail")->setText("jz@example.com");
  Find<QLineEdit>("Phone")->setText("600");
  Find<QLineEdit>("Address")->setText("Polna 1");
  Find<QLineEdit>("Suburb")->setText(Utf8("Kraków"));
  Find<QLineEdit>("PostCode")->setText("30-001");
  // Province index 5 in the Polish list is stored as małopolskie. The country is not touched, so
  // it is stored as the Polish preselection.
  Find<QComboBox>("State")->setCurrentIndex(5);
  Find<QPlainTextEdit>("Remarks")->setPlainText("Brama od wschodu");
  // Clicking Mat2 is expected to store OwnMounting as 0; Mat1 is the checked default.
  QTest::mouseClick(Find<QRadioButton>("Mat2"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("Accept"), Qt::LeftButton);

  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(stored.Name, FromUtf8("Józef Żak"));
  EXPECT_EQ(stored.Email, "jz@example.com");
  EXPECT_EQ(stored.Phone, "600");
  EXPECT_EQ(stored.Address, "Polna 1");
  EXPECT_EQ(stored.Town, FromUtf8("Kraków"));
  EXPECT_EQ(stored.PostCode, "30-001");
  EXPECT_EQ(stored.Province, FromUtf8("małopolskie"));
  EXPECT_EQ(stored.Country, "PL: Polska");
  EXPECT_EQ(stored.Remarks, "Brama od wschodu");
  EXPECT_EQ(stored.OwnMounting, 0);
}

// Both closing paths are run on the same form. The counter is never reset, so the expectation
// shows that neither path accepted.
TEST_F(CustomerFormTest, CancelAndEscapeStoreNothing) {
  stored.Name = "Stored";
  stored.Phone = "1";
  for (bool escape : {false, true}) {
    form.Open("Stored", "");
    Find<QLineEdit>("FName")->setText("Typed");
    Find<QLineEdit>("Phone")->setText("2");
    // Escape is sent to a field, not the form, so it must reach the form from inside a control.
    if (escape)
      QTest::keyClick(Find<QWidget>("Phone"), Qt::Key_Escape);
    else
      QTest::mouseClick(Find<QPushButton>("Cancel"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible()) << escape;
    EXPECT_EQ(stored.Name, "Stored") << escape;
    EXPECT_EQ(stored.Phone, "1") << escape;
    EXPECT_EQ(accepted, 0);
  }
}

}  // namespace
}  // namespace quintrel
