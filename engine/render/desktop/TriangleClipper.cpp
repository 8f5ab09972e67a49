/*
 * Cuts indexed triangles to a rectangle with one corner at the origin and builds new vertex and
 * index lists. Clip takes each triangle through the four edges in turn: Distance tells which side
 * a vertex lies on, and Between makes the vertex where a side crosses. AllInside uses the same
 * inclusive bounds.
 */
#include "engine/render/desktop/TriangleClipper.h"

#include <cmath>

namespace engine {

namespace {
RenderVertex Between(const RenderVertex& a, const RenderVertex& b, float t) {
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y),
            Color{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                  mix(a.color.a, b.color.a)},
            mix(a.u, b.u), mix(a.v, b.v)};
}

// Signed distance of a vertex to one edge of the rectangle; inside is >= 0.
float Distance(const RenderVertex& v, int edge, float width, float height) {
    switch (edge) {
        case 0:
            return v.x;
        case 1:
            return width - v.x;
        case 2:
            return v.y;
        default:
            return height - v.y;
    }
}
}  // namespace

bool TriangleClipper::AllInside(const RenderVertex* vertices, int vertexCount, float width,
                                float height) {
    for (int i = 0; i < vertexCount; ++i) {
        const RenderVertex& v = vertices[i];
        // Written as a negated test so that a NaN coordinate, which fails every comparison, counts
        // as outside.
        if (!(v.x >= 0.0f && v.x <= width && v.y >= 0.0f && v.y <= height))
            return false;
    }
    return true;
}

bool TriangleClipper::AllInside(const RenderVertex* vertices, const int* indices, int indexCount,
                                float width, float height) {
    for (int i = 0; i < indexCount; ++i) {
        const RenderVertex& v = vertices[indices[i]];
        if (!(v.x >= 0.0f && v.x <= width && v.y >= 0.0f && v.y <= height))
            return false;
    }
    return true;
}

void TriangleClipper::Clip(const RenderVertex* vertices, const int* indices, int indexCount,
                           float width, float height) {
    outVertices.clear();
    outIndices.clear();
    for (int t = 0; t + 2 < indexCount; t += 3) {
        polygon.assign({vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]});
        bool finite = true;
        for (const RenderVertex& v : polygon)
            finite = finite && std::isfinite(v.x) && std::isfinite(v.y);
        // An infinite coordinate could turn the crossing ratio below into NaN, so the whole
        // triangle is dropped.
        if (!finite)
            continue;
        // Sutherland-Hodgman against the four edges.
        for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
            next.clear();
            for (size_t i = 0; i < polygon.size(); ++i) {
                const RenderVertex& a = polygon[i];
                const RenderVertex& b = polygon[(i + 1) % polygon.size()];
                const float da = Distance(a, edge, width, height);
                const float db = Distance(b, edge, width, height);
                if (da >= 0.0f)
                    next.push_back(a);
                // The signs differ here, so the divisor is not zero: with width 100, x going from
                // 80 to 120 gives distances 20 and -20, t = 0.5 and a new vertex at x = 100.
                if ((da >= 0.0f) != (db >= 0.0f))
                    next.push_back(Between(a, b, da / (da - db)));
            }
            polygon.swap(next);
        }
        if (polygon.size() < 3)
            continue;
        const int base = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
        // A triangle cut by straight edges stays convex, so a fan from its first vertex covers it:
        // four vertices give (0, 1, 2) and (0, 2, 3), each offset by base.
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
            outIndices.push_back(base);
            outIndices.push_back(base + i);
            outIndices.push_back(base + i + 1);
        }
    }
}

}  // namespace engine
