#pragma once

#include <cmath>

namespace engine {

/// A point or direction in the 2D world or on the canvas. World units; the
/// y axis points up in the world and down on the canvas.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

/// A position with depth. z only orders drawing; logic works in x and y.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec2 xy() const { return {x, y}; }
};

inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Cosine and sine of an angle in degrees. Most objects are not turned at
/// all, and those facing left are turned 180 degrees about y: those angles
/// are answered without the trigonometry (exactly as it would answer).
inline float cosDegrees(float degrees) {
    if (degrees == 0) return 1;
    if (degrees == 180 || degrees == -180) return -1;
    return std::cos(degrees * (3.14159265358979f / 180));
}
inline float sinDegrees(float degrees) {
    return degrees == 0 ? 0 : std::sin(degrees * (3.14159265358979f / 180));
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

}  // namespace engine
