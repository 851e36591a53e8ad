// Tests of the least-squares solver and the matrix inversion behind it.
#include "geometry/EquationSolver.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace quintrel {
namespace {

using Row = std::array<double, 3>;  // c0, c1, right-hand side

// Builds an n-by-2 system, each row giving two coefficients and the right-hand side. The returned
// solver is filled but not yet solved.
TEquationSolver MakeSolver(const std::vector<Row>& rows) {
  TEquationSolver s;
  s.SetSize(static_cast<int>(rows.size()), 2);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    s.SetRow(i, rows[i][0], rows[i][1]);
    s.SetRhs(i, rows[i][2]);
  }
  return s;
}

// Right-hand sides are a·v + b·u, so (a, b) solves each system exactly. The tolerance grows with
// the answer, 1e-9 × (1 + 1e5) ≈ 1e-4 for b = 1e5, because the last case mixes columns scaled 1e3
// and 1e-3.
TEST(EquationSolver, RecoversAnExactSolution) {
  struct Case {
    const char* name;
    std::array<double, 3> v, u;  // the two columns
    double a, b;                 // the solution
  } cases[] = {
      {"plane x = 0", {0, 0, 1}, {0, 1, 0}, 0.75, -0.5},
      {"tilted plane", {0, 0, 1}, {0.6, 0.8, 0}, 2.5, 1.25},
      {"skew columns", {1, 2, 0.5}, {-0.3, 0.1, 4}, -3, 7},
      {"large values", {1e3, 0, 1}, {0, 1e-3, 1}, 1e-4, 1e5},
  };
  for (const Case& c : cases) {
    std::vector<Row> rows;
    for (int i = 0; i < 3; ++i) rows.push_back({c.v[i], c.u[i], c.a * c.v[i] + c.b * c.u[i]});
    TEquationSolver s = MakeSolver(rows);
    ASSERT_TRUE(s.Solve()) << c.name;
    EXPECT_NEAR(s.Get(0), c.a, 1e-9 * (1 + std::abs(c.a))) << c.name;
    EXPECT_NEAR(s.Get(1), c.b, 1e-9 * (1 + std::abs(c.b))) << c.name;
  }
}

// Five points near a line give more equations than unknowns. At the least-squares solution the
// residual has zero dot product with each column, and since column 0 is all ones, along0 is simply
// the sum of the residuals.
TEST(EquationSolver, LeastSquaresResidualIsOrthogonalToTheColumns) {
  std::vector<Row> rows = {{1, 0, 1.1}, {1, 1, 1.9}, {1, 2, 3.2}, {1, 3, 3.9}, {1, 4, 5.1}};
  TEquationSolver s = MakeSolver(rows);
  ASSERT_TRUE(s.Solve());
  double along0 = 0, along1 = 0;
  for (const Row& r : rows) {
    double residual = r[0] * s.Get(0) + r[1] * s.Get(1) - r[2];
    along0 += r[0] * residual;
    along1 += r[1] * residual;
  }
  EXPECT_NEAR(along0, 0, 1e-12);
  EXPECT_NEAR(along1, 0, 1e-12);
}

// Each case first solves a good system to (4, 5), then loads a degenerate one into the same
// solver. Solve must fail, and Get must still return 4 and 5.
TEST(EquationSolver, DependentColumnsFailAndKeepTheLastSolution) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
  } cases[] = {
      {"parallel", {{1, 2, 1}, {2, 4, 0}, {3, 6, 2}}},
      // Products that round differently leave a pivot of about 1e-16 instead
      // of 0; dividing by it would pass off a meaningless solution.
      {"parallel with rounding residue", {{0.1, 0.1 * 0.7, 1}, {0.2, 0.2 * 0.7, 0}, {0.7, 0.7 * 0.7, 2}}},
      {"zero column", {{0, 0, 1}, {0, 0, 2}, {1, 0, 3}}},
      {"fewer equations than unknowns", {{1, 2, 3}}},
  };
  for (const Case& c : cases) {
    // The equations 4 = x, 5 = y and 9 = x + y agree exactly, so this solve succeeds.
    TEquationSolver s = MakeSolver({{1, 0, 4}, {0, 1, 5}, {1, 1, 9}});
    ASSERT_TRUE(s.Solve());
    s.SetSize(static_cast<int>(c.rows.size()), 2);
    for (int i = 0; i < static_cast<int>(c.rows.size()); ++i) {
      s.SetRow(i, c.rows[i][0], c.rows[i][1]);
      s.SetRhs(i, c.rows[i][2]);
    }
    EXPECT_FALSE(s.Solve()) << c.name;
    EXPECT_NEAR(s.Get(0), 4, 1e-12) << c.name;
    EXPECT_NEAR(s.Get(1), 5, 1e-12) << c.name;
  }
}

// A fresh solver is 1-by-1 and cannot solve, and Get past the unknowns returns 0. Out-of-range
// SetRow or SetRhs calls change nothing, so the two rows written give x = 2, y = 3.
TEST(EquationSolver, FreshSolverAndBadIndices) {
  TEquationSolver s;
  EXPECT_EQ(s.A.Rows, 1);
  EXPECT_EQ(s.X.Cols, 1);
  EXPECT_FALSE(s.Solve());
  EXPECT_EQ(s.Get(0), 0);
  EXPECT_EQ(s.Get(5), 0);
  s.SetSize(3, 2);
  s.SetRow(3, 1, 1);  // ignored
  s.SetRhs(-1, 1);
  s.SetRow(0, 1, 0);
  s.SetRow(1, 0, 1);
  s.SetRhs(0, 2);
  s.SetRhs(1, 3);
  ASSERT_TRUE(s.Solve());
  EXPECT_NEAR(s.Get(0), 2, 1e-12);
  EXPECT_NEAR(s.Get(1), 3, 1e-12);
  EXPECT_EQ(s.Get(2), 0);
}

// The zero top-left entry forces a row exchange, and A times the result must be the identity
// within 1e-12.
TEST(InvertMatrix, NeedsRowExchangesAndGivesTheInverse) {
  Matrix a(3, 3);
  double values[3][3] = {{0, 2, 1}, {1, 0, 3}, {4, 1, 0}};  // a zero first pivot
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a.At(i, j) = values[i][j];
  Matrix inverse;
  ASSERT_TRUE(InvertMatrix(a, inverse));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += a.At(i, k) * inverse.At(k, j);
      EXPECT_NEAR(sum, i == j ? 1 : 0, 1e-12);
    }
  EXPECT_FALSE(InvertMatrix(Matrix(2, 3), inverse));  // not square
  EXPECT_FALSE(InvertMatrix(Matrix(2, 2), inverse));  // all zero
}

// TPlaneSolver prepares once per column pair, then solves per offset. EXPECT_EQ, not a tolerance,
// means it must repeat the general solver's arithmetic exactly. It must also refuse the same
// pairs: a zero column, equal columns, and one column 0.7 times the other.
TEST(PlaneSolver, GivesTheGeneralSolversNumbersBitForBit) {
  // Plane frames as polygons produce them, with right-hand sides from
  // vertex offsets; and the failures: a zero column, parallel columns.
  struct Case {
    TPoint3D v, u;
    bool solvable;
  } cases[] = {
      {{0, 0, 1}, {0, 1, 0}, true},
      {{0, 0, 1}, {0.6, 0.8, 0}, true},
      {{0, 0, 1}, {0.70710678118654746, 0, -0.70710678118654746}, true},
      {{0.1, 0.3, 0.9}, {-0.31, 0.17, 0.05}, true},
      {{1e3, 0, 1}, {0, 1e-3, 1}, true},
      {{0, 0, 1}, {0, 0, 0}, false},
      {{0, 1, 0}, {0, 1, 0}, false},
      {{0.1, 0.2, 0.7}, {0.1 * 0.7, 0.2 * 0.7, 0.7 * 0.7}, false},
  };
  const TPoint3D offsets[] = {{0, 0, 0}, {1.25, -3.5, 0.125}, {1e-7, 2e5, -0.3}, {-0.1, 0.2, 0.3}};
  for (const Case& c : cases) {
    TPlaneSolver fixed;
    ASSERT_EQ(fixed.Prepare(c.v, c.u), c.solvable);
    for (const TPoint3D& d : offsets) {
      TEquationSolver general;
      general.SetSize(3, 2);
      general.SetRow(0, c.v.x, c.u.x);
      general.SetRow(1, c.v.y, c.u.y);
      general.SetRow(2, c.v.z, c.u.z);
      general.SetRhs(0, d.x);
      general.SetRhs(1, d.y);
      general.SetRhs(2, d.z);
      ASSERT_EQ(general.Solve(), c.solvable);
      if (!c.solvable) continue;
      const TPoint2D ab = fixed.Solve(d);
      EXPECT_EQ(ab.x, general.Get(0));
      EXPECT_EQ(ab.y, general.Get(1));
    }
  }
}

}  // namespace
}  // namespace quintrel
