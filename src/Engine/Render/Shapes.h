// The solids that model recipes are made of, around the origin with y as their axis.
#pragma once

#include "Engine/Render/Mesh.h"

namespace Shapes {

struct Surface {
    int segments = 12; ///< Around the axis.
    int rings = 8;     ///< Along it.
    Color color;
    std::vector<Color> stripes; ///< Equal shares around the axis, in place of `color`.
    std::vector<Color> bands;   ///< Equal shares of the rings.
};

/// A superellipsoid. Roundness (along, around the axis) is 1 for a ball and near 0 for square edges.
std::vector<Facet> Blob(Vec3 size, Vec2 roundness, const Surface& surface);
/// Lying flat; less than 360 degrees gives an arc from +x towards +z.
std::vector<Facet> Torus(float radius, float thickness, float arcDegrees, const Surface& surface);
/// A profile of (radius, y) points, spun. It is closed if it starts and ends on the axis or where it began.
std::vector<Facet> Lathe(const std::vector<Vec2>& profile, const Surface& surface);
/// A polygon in x and y, given `depth` in z, with its edges cut back by `bevel`.
std::vector<Facet> Extrusion(std::vector<Vec2> outline, float depth, float bevel, Color color);
/// A hose through points (x, y, z, radius), with blunt ends.
std::vector<Facet> Tube(const std::vector<Vec4>& path, const Surface& surface);

} // namespace Shapes
