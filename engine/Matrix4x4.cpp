/*
 * Builds, decomposes and applies transforms on top of glm, whose matrices are indexed by column
 * first. TRS puts the scaled rotation axes in columns 0 to 2 and the translation in column 3.
 * LossyScale and Rotation read those same columns back, so they depend on that layout.
 */
#include "engine/Matrix4x4.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace Zyvo::Engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Normalised first, because a quaternion that isn't of unit length would distort the axes.
    glm::mat4 r = glm::mat4_cast(Quaternion::Normalize(rotation).ToGlm());
    glm::mat4 result = r;
    // Scaling whole columns equals multiplying by the scale matrix on the right, so scale acts
    // before rotation.
    result[0] *= scale.x;
    result[1] *= scale.y;
    result[2] *= scale.z;
    result[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return Matrix4x4(result);
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    // glm takes the vertical field of view in radians.
    return Matrix4x4(glm::perspective(fieldOfViewDegrees * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return Matrix4x4(glm::ortho(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::Inverse() const { return Matrix4x4(glm::inverse(m)); }
Matrix4x4 Matrix4x4::Transpose() const { return Matrix4x4(glm::transpose(m)); }
float Matrix4x4::Determinant() const { return glm::determinant(m); }

// Column lengths carry no sign: a scale of (-2, 1, 1) reads back as (2, 1, 1).
Vector3 Matrix4x4::LossyScale() const {
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

Quaternion Matrix4x4::Rotation() const {
    Vector3 s = LossyScale();
    // A column scaled to zero is divided by 1 instead, which avoids NaN but leaves that axis zero.
    glm::vec3 x = glm::vec3(m[0]) / (s.x > 0 ? s.x : 1.0f);
    glm::vec3 y = glm::vec3(m[1]) / (s.y > 0 ? s.y : 1.0f);
    glm::vec3 z = glm::vec3(m[2]) / (s.z > 0 ? s.z : 1.0f);
    glm::mat3 r{x, y, z};
    return Quaternion::Normalize(Quaternion(glm::quat_cast(r)));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    glm::vec4 v = m * glm::vec4(p.x, p.y, p.z, 1.0f);
    // A w of zero has no finite point, so the coordinates are returned undivided.
    float w = v.w != 0 ? v.w : 1.0f;
    return {v.x / w, v.y / w, v.z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    glm::vec4 v = m * glm::vec4(p.x, p.y, p.z, 1.0f);
    return {v.x, v.y, v.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // With w = 0 the translation column drops out, so directions are only rotated and scaled.
    glm::vec4 r = m * glm::vec4(v.x, v.y, v.z, 0.0f);
    return {r.x, r.y, r.z};
}

}  // namespace Zyvo::Engine
