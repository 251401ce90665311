#pragma once
#include <QPointer>
#include <QWidget>
#include <vector>

namespace corvanta {

// Graph coordinates on the lesson panel: a column is 7 units wide and a row 8
// units high, counted from the left edge of column 1 and the top of row 1.
// Each point lands one pixel right of and below its exact position.
int GraphXToPixel(double gx);
int GraphYToPixel(double gy);

void GraphPoint(double gx, double gy);
void GraphLine(double gx1, double gy1, double gx2, double gy2);
void GraphBox(double gx1, double gy1, double gx2, double gy2);
// mode 1: a yellow XOR band 4 pixels lower (a second call removes it);
// anything else: a white box.
void GraphBoxFilled(double gx1, double gy1, double gx2, double gy2, double mode);
// A white arc counter-clockwise from the smaller angle to the larger, a
// negative angle counting from 360. Angles above 360 are brought down in the
// caller's variables.
void GraphArc(double gx, double gy, double radius, double& startDeg, double& endDeg);
// Erases the remembered polyline, draws points xs[i], ys[i] (i = 0 .. n-1)
// joined by lines (mode 0 white, mode 1 yellow XOR, else nothing) and
// remembers them when remember is 1.
void GraphPolyline(int n, const std::vector<double>& xs, const std::vector<double>& ys, double remember, double mode);
// Converts ys[0 .. n-1] and v between the 200 and 192 scales (flagA: x 192/200,
// else flagB: the inverse); both flags 0 end the program.
void GraphScalePoints(int n, std::vector<double>& ys, double flagA, double flagB, double& v);

// The remembered polyline (empty after a call that did not remember).
struct GraphPolyState {
    int gGraphPolyCount = 0;
    double gGraphPolyMode = 0;
    std::vector<double> gGraphPolyX, gGraphPolyY;
};
GraphPolyState& graphPolyState();

// The control the developer documentation draws or prints in; none when unset.
// Guarded, so that it reads as none once that control is destroyed.
inline QPointer<QWidget> gCtrl;
void ReleaseCtrl();

}  // namespace corvanta
