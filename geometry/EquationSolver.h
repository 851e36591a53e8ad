// Least-squares solution of small overdetermined linear systems, used to
// express polygon vertices in the coordinates of their plane.
#pragma once

#include <cstddef>
#include <vector>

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

}  // namespace quintrel
