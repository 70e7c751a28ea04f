#pragma once

#include <glm/mat4x4.hpp>

#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"
#include "engine/Vector4.hpp"

namespace Zyvo::Engine {

// A 4x4 matrix acting on column vectors (p' = M * p); element (row, column).
struct Matrix4x4 {
    glm::mat4 m{1.0f};

    Matrix4x4() = default;
    explicit Matrix4x4(const glm::mat4& value) : m(value) {}

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Zero() { return Matrix4x4(glm::mat4(0.0f)); }
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::Identity(), Vector3::One()); }
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::Zero(), q, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 v) { return TRS(Vector3::Zero(), Quaternion::Identity(), v); }
    // Projection matrices in the usual clip-space convention: the camera looks down -Z, depth in [-1, 1].
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float operator()(int row, int column) const { return m[column][row]; }
    float& operator()(int row, int column) { return m[column][row]; }
    Vector4 GetColumn(int i) const { return Vector4(m[i]); }
    Vector4 GetRow(int i) const { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }
    void SetColumn(int i, Vector4 v) { m[i] = v.ToGlm(); }
    void SetRow(int i, Vector4 v) {
        m[0][i] = v.x;
        m[1][i] = v.y;
        m[2][i] = v.z;
        m[3][i] = v.w;
    }

    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
    // The rotation of a matrix built from a rotation and a positive scale.
    Quaternion Rotation() const;
    Vector3 LossyScale() const;

    // A point with the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // A point of an affine matrix (no divide).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return Matrix4x4(a.m * b.m); }
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v) { return Vector4(a.m * v.ToGlm()); }
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.m == b.m; }
};

}  // namespace Zyvo::Engine
