// TCoprocF: the numeric test form. Shows whether double arithmetic still has
// full precision and lets the user choose the floating-point set-up that is
// applied after the OpenGL context is made (the numeric mode).
#pragma once

#include <array>
#include <functional>

#include <QDialog>

class QLabel;
class QRadioButton;

namespace quintrel {

class TCoprocF : public QDialog {
  Q_OBJECT

 public:
  explicit TCoprocF(QWidget* parent = nullptr);

  // ShowNumericTest: checks the radio button of the current numeric mode,
  // runs the test and shows the form modally.
  void ShowNumericTest();

  // Checks the button of the current mode (none outside 0 to 4) and runs the
  // test; the part of ShowNumericTest that comes before the form is shown.
  void Prepare();

  // Runs the test and shows its value, deviation and verdict.
  void RunTest();

  // Run when the form is closed with "Zamknij" (the design tool refreshes its
  // post-count display). Escape closes the form without it.
  std::function<void()> OnClosed;

  // For tests: the radio button of mode 0 to 4, the result, deviation,
  // verdict and platform note labels.
  QRadioButton* ModeButton(int mode) const { return modeButtons_.at(mode); }
  QLabel* ResultLabel() const { return result_; }
  QLabel* DeviationLabel() const { return deviation_; }
  QLabel* VerdictLabel() const { return verdict_; }
  QLabel* NoteLabel() const { return note_; }

 private:
  void ModeChosen(int mode);

  std::array<QRadioButton*, 5> modeButtons_{};
  QLabel* result_ = nullptr;
  QLabel* deviation_ = nullptr;
  QLabel* verdict_ = nullptr;
  QLabel* note_ = nullptr;
};

}  // namespace quintrel
