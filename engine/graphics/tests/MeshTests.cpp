/*
 * Checks the index rules of a mesh and the geometry of the built-in cube. Sub-meshes are
 * consecutive runs in one `triangles` array, and indices are checked against the vertices already
 * set, so vertices go in first.
 */
#include <gtest/gtest.h>

#include "core/Exceptions.hpp"
#include "engine/graphics/Mesh.hpp"

using namespace Zyvo::Engine;

TEST(Mesh, SubMeshesKeepTheirOwnRunsOfIndices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.SetTriangles({0, 2, 3}, 1);
    EXPECT_EQ(mesh.SubMeshCount(), 2u);
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{0, 2, 3}));
    // Growing the first run moves the second.
    mesh.SetTriangles({0, 1, 2, 2, 1, 0}, 0);
    // The second run now starts at index 6 instead of 3, with its contents unchanged: 6 + 3 = 9 in
    // all.
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(mesh.triangles.size(), 9u);
    mesh.SetSubMeshCount(1);
    EXPECT_EQ(mesh.triangles.size(), 6u);
    EXPECT_THROW(mesh.GetTriangles(1), Zyvo::ArgumentOutOfRangeException);
}

TEST(Mesh, RejectsBadIndicesAndKeepsTheOldOnes) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    // Three vertices allow indices 0 to 2. The next call fails because two indices make no whole
    // triangle.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), Zyvo::ArgumentOutOfRangeException);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), Zyvo::ArgumentException);
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2}));

    std::vector<Vector3> many(70000);
    mesh.SetVertices(many);
    // Vertex 69999 exists, but 16-bit indices end at 65535, so the wider format must be chosen
    // first. Going back is refused while such an index is in use.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 69999}), Zyvo::InvalidOperationException);
    mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetTriangles({0, 1, 69999});
    EXPECT_THROW(mesh.SetIndexFormat(IndexFormat::UInt16), Zyvo::InvalidOperationException);
}

TEST(Mesh, CubeHasOutwardNormalsBoundsAndTangents) {
    Mesh cube = Mesh::CreateCube();
    // Six faces with four corners each, unshared so that every face has its own normal; two
    // triangles per face give 36 indices.
    EXPECT_EQ(cube.VertexCount(), 24u);
    EXPECT_EQ(cube.triangles.size(), 36u);
    EXPECT_EQ(cube.bounds.Size(), Vector3(1, 1, 1));
    std::vector<Vector3> given = cube.normals;
    cube.RecalculateNormals();
    // Recomputed from the winding, the normals match the given ones: front faces are clockwise.
    for (std::size_t i = 0; i < given.size(); ++i) EXPECT_EQ(cube.normals[i], given[i]) << i;
    ASSERT_EQ(cube.tangents.size(), 24u);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_NEAR(Vector3::Dot(cube.tangents[i].XYZ(), cube.normals[i]), 0, 1e-5f);
        EXPECT_NEAR(cube.tangents[i].XYZ().Magnitude(), 1, 1e-5f);
    }
}
