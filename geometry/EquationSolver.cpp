// Least-squares solver and the matrix inversion behind it.
#include "geometry/EquationSolver.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <utility>

namespace quintrel {
namespace {

// A pivot smaller than this fraction of its row's largest entry is rounding
// noise left from dependent rows, not a real pivot; dividing by it would
// report an arbitrary huge solution as success.
constexpr double kRelativePivot = 1e-12;

// The inversion on plain n x n row-major storage, shared by the general
// solver and the fixed-size one so both give the same numbers: the same
// operations in the same order, only unrolled when `n` is a compile-time
// constant. `lu` holds the matrix and is overwritten; `scale`, `order` and
// `x` are n long.
template <typename Size>
bool InvertInPlace(Size n, double* lu, double* result, double* scale, int* order, double* x) {
  auto at = [n](double* m, int row, int col) -> double& {
    return m[static_cast<std::size_t>(row) * static_cast<std::size_t>(n) + static_cast<std::size_t>(col)];
  };
  std::iota(order, order + n, 0);
  for (int i = 0; i < n; ++i) {
    double largest = 0;
    for (int j = 0; j < n; ++j) largest = std::max(largest, std::fabs(at(lu, i, j)));
    if (!(largest > 0) || !std::isfinite(largest)) return false;
    scale[i] = 1 / largest;
  }

  for (int k = 0; k < n; ++k) {
    int pivot = k;
    double best = -1;
    for (int i = k; i < n; ++i) {
      double scaled = std::fabs(at(lu, i, k)) * scale[i];
      if (scaled > best) {
        best = scaled;
        pivot = i;
      }
    }
    if (!(best >= kRelativePivot)) return false;
    if (pivot != k) {
      for (int j = 0; j < n; ++j) std::swap(at(lu, k, j), at(lu, pivot, j));
      std::swap(scale[k], scale[pivot]);
      std::swap(order[k], order[pivot]);
    }
    for (int i = k + 1; i < n; ++i) {
      double factor = at(lu, i, k) / at(lu, k, k);
      at(lu, i, k) = factor;
      for (int j = k + 1; j < n; ++j) at(lu, i, j) -= factor * at(lu, k, j);
    }
  }

  // Column by column: solve L U x = P e_c.
  for (int c = 0; c < n; ++c) {
    for (int i = 0; i < n; ++i) {
      double sum = order[i] == c ? 1.0 : 0.0;
      for (int j = 0; j < i; ++j) sum -= at(lu, i, j) * x[j];
      x[i] = sum;
    }
    for (int i = n - 1; i >= 0; --i) {
      double sum = x[i];
      for (int j = i + 1; j < n; ++j) sum -= at(lu, i, j) * x[j];
      x[i] = sum / at(lu, i, i);
    }
    for (int i = 0; i < n; ++i) at(result, i, c) = x[i];
  }
  return true;
}

}  // namespace

Matrix::Matrix(int rows, int cols)
    : Rows(std::max(rows, 0)), Cols(std::max(cols, 0)), Data(static_cast<size_t>(Rows) * Cols, 0.0) {}

bool InvertMatrix(const Matrix& a, Matrix& inverse) {
  if (a.Rows != a.Cols || a.Rows == 0) return false;
  const int n = a.Rows;
  Matrix lu = a;
  std::vector<double> scale(n);
  std::vector<int> order(n);
  Matrix result(n, n);
  std::vector<double> x(n);
  if (!InvertInPlace<int>(n, lu.Data.data(), result.Data.data(), scale.data(), order.data(), x.data())) return false;
  inverse = std::move(result);
  return true;
}

bool TPlaneSolver::Prepare(const TPoint3D& c0, const TPoint3D& c1) {
  const double columns[2][3] = {{c0.x, c0.y, c0.z}, {c1.x, c1.y, c1.z}};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 2; ++i) a_[k][i] = columns[i][k];
  // At A, summed as TEquationSolver::Solve sums it.
  double normal[2][2];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += a_[k][i] * a_[k][j];
      normal[i][j] = sum;
    }
  double scale[2];
  int order[2];
  double x[2];
  return InvertInPlace(std::integral_constant<int, 2>{}, &normal[0][0], &inverse_[0][0], scale, order, x);
}

void TEquationSolver::SetSize(int m, int n) {
  m_ = std::max(m, 0);
  n_ = std::max(n, 0);
  A = Matrix(m_, n_);
  B = Matrix(m_, 1);
}

void TEquationSolver::SetRow(int row, double c0, double c1) {
  if (row < 0 || row >= m_) return;
  if (n_ > 0) A.At(row, 0) = c0;
  if (n_ > 1) A.At(row, 1) = c1;
}

void TEquationSolver::SetRhs(int row, double value) {
  if (row < 0 || row >= m_) return;
  B.At(row, 0) = value;
}

bool TEquationSolver::Solve() {
  if (n_ == 0 || m_ < n_) return false;
  Matrix normal(n_, n_);
  Matrix rhs(n_, 1);
  for (int i = 0; i < n_; ++i) {
    for (int j = 0; j < n_; ++j) {
      double sum = 0;
      for (int k = 0; k < m_; ++k) sum += A.At(k, i) * A.At(k, j);
      normal.At(i, j) = sum;
    }
    double sum = 0;
    for (int k = 0; k < m_; ++k) sum += A.At(k, i) * B.At(k, 0);
    rhs.At(i, 0) = sum;
  }
  Matrix inverse;
  if (!InvertMatrix(normal, inverse)) return false;
  Matrix solution(n_, 1);
  for (int i = 0; i < n_; ++i) {
    double sum = 0;
    for (int j = 0; j < n_; ++j) sum += inverse.At(i, j) * rhs.At(j, 0);
    solution.At(i, 0) = sum;
  }
  X = std::move(solution);
  return true;
}

double TEquationSolver::Get(int i) const {
  if (i < 0 || i >= X.Rows) return 0;
  return X.At(i, 0);
}

}  // namespace quintrel
