// Least-squares solution of small overdetermined linear systems, used to
// express polygon vertices in the coordinates of their plane.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Vector.h"

namespace quintrel {

// A dense row-major matrix of doubles.
struct Matrix {
  int Rows = 1;
  int Cols = 1;
  std::vector<double> Data = std::vector<double>(1, 0.0);

  Matrix() = default;
  Matrix(int rows, int cols);

  double& At(int row, int col) { return Data[static_cast<std::size_t>(row) * Cols + col]; }
  double At(int row, int col) const { return Data[static_cast<std::size_t>(row) * Cols + col]; }
};

// Solves A X = B for X in the least-squares sense through the normal
// equations: X = (At A)^-1 At B.
class TEquationSolver {
 public:
  // A becomes m x n and B m x 1, both zero. Negative sizes count as 0.
  void SetSize(int m, int n);
  // Row `row` of A: column 0 gets c0, column 1 (when there is one) c1.
  // Rows outside the system are ignored.
  void SetRow(int row, double c0, double c1);
  void SetRhs(int row, double value);

  // False, with X unchanged, when At A cannot be inverted: fewer equations
  // than unknowns, or columns that are (numerically) dependent.
  bool Solve();

  // Component i of the solution; 0 outside the solution.
  double Get(int i) const;

  Matrix A;
  Matrix B;
  Matrix X;

 private:
  int m_ = 0;
  int n_ = 0;
};

// Inverts the square matrix `a` into `inverse` by LU decomposition with
// scaled partial pivoting. False when a pivot vanishes relative to its row's
// scale, i.e. the matrix is singular to working precision.
bool InvertMatrix(const Matrix& a, Matrix& inverse);

// The system TEquationSolver solves for a polygon's plane coordinates,
// three equations (x, y, z) in two unknowns, for many right-hand sides that
// share the columns. The normal matrix is inverted once, on the stack; each
// Solve then gives bit for bit what TEquationSolver gives for the same
// system (same operations in the same order), and Prepare fails exactly
// when TEquationSolver::Solve would.
class TPlaneSolver {
 public:
  // Column 0 is `c0`, column 1 `c1`, one row per component.
  bool Prepare(const TPoint3D& c0, const TPoint3D& c1);
  // The least-squares (x0, x1) for the right-hand side `rhs`; only after a
  // successful Prepare. Summed as TEquationSolver::Solve sums: At b, then
  // the inverse times that.
  TPoint2D Solve(const TPoint3D& rhs) const {
    const double b[3] = {rhs.x, rhs.y, rhs.z};
    double atb[2];
    for (int i = 0; i < 2; ++i) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += a_[k][i] * b[k];
      atb[i] = sum;
    }
    double solution[2];
    for (int i = 0; i < 2; ++i) {
      double sum = 0;
      for (int j = 0; j < 2; ++j) sum += inverse_[i][j] * atb[j];
      solution[i] = sum;
    }
    return {solution[0], solution[1]};
  }

 private:
  double a_[3][2] = {};
  double inverse_[2][2] = {};
};

}  // namespace quintrel
