/*
 * Takes one small file through writing, digesting, recording, copying and loading, and first
 * checks that the same helpers report failure when there is nothing to work on.
 */
#include "app/services/content/asset_paths.h"
#include "app/services/content/file_writer.h"
#include "app/services/content/md5_check.h"
#include "tests/support/world_test.h"

namespace ZorvikVune::AssetManagement {
namespace {

using BundleToolsTest = Testing::WorldTest;

TEST_F(BundleToolsTest, ABundleAndItsDigestSurviveWritingAndCopying) {
    const std::string file = AssetPaths::GetTempPath("a/abc.txt");
    const std::string record = AssetPaths::GetTempPath("b/Core.dat");
    const std::string copy = AssetPaths::GetTempPath("c/Core.dat");
    EXPECT_FALSE(FileWriter::WriteStreamedData(Engine::Transfer(), file));
    EXPECT_FALSE(MD5Check::CheckFileMD5(file, ""));
    EXPECT_FALSE(FileWriter::LoadBundle(record));

    ASSERT_TRUE(FileWriter::WriteBytes("abc", file));
    Zorvik::Platform::Content::Bundle bundle;
    // The digest travels through the record and its copy, so the comparison below covers
    // generating, saving and loading at once.
    bundle.Assets.emplace_back().MD5 = MD5Check::GenerateMD5HashString(file).value();
    ASSERT_TRUE(FileWriter::WriteBundle(record, bundle) && FileWriter::CopyFile(record, copy));
    // This is the well-known MD5 of "abc". It is generated in upper case, while the check below
    // must also accept lower case.
    EXPECT_EQ(FileWriter::LoadBundle(copy).value().Assets.at(0).MD5, "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_TRUE(MD5Check::CheckFileMD5(file, "900150983cd24fb0d6963f7d28e17f72"));
}

}  // namespace
}  // namespace ZorvikVune::AssetManagement
