#include "common/text_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace qw {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

unsigned Mode(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Everything in the folder, so that a temporary file left behind shows.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WriteTextFileReplacing, WritesLinesWithCrLfAndReplacesTheFile) {
  test::TempFolder t("textfiles");
  Put(t / "a.txt", "old\r\n");
  ASSERT_TRUE(WriteTextFileReplacing((t / "a.txt").string(), {"one", "", "three"}));
  EXPECT_EQ(Bytes(t / "a.txt"), "one\r\n\r\nthree\r\n");
  EXPECT_EQ(Entries(t.path()), std::vector<std::string>{"a.txt"});
}

// Each failure names the file the caller gave, never the temporary one, with the system's
// reason; the file (or folder) in the target's place is left as it was.
TEST(WriteTextFileReplacing, FailuresSayTheCauseAndTheTarget) {
  test::TempFolder t("textfiles");
  Put(t / "plain", "a file, not a folder");
  fs::create_directories(t / "folder.txt");
  Put(t / "folder.txt" / "inside", "x");
  const struct {
    const char* row;
    fs::path target;
    int cause;
    const char* verb;
  } cases[] = {
      {"a directory as the target", t / "folder.txt", EISDIR, "Cannot write"},
      {"a folder that is a file", t / "plain" / "a.txt", ENOTDIR, "Cannot write"},
      {"a folder that is missing", t / "missing" / "a.txt", ENOENT, "Cannot write"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const Outcome o = WriteTextFileReplacing(c.target.string(), {"new"});
    ASSERT_TRUE(o.failed());
    EXPECT_EQ(o.message, std::string(c.verb) + " " + c.target.string() + ": " + std::strerror(c.cause));
    EXPECT_EQ(o.description, std::strerror(c.cause));
    EXPECT_EQ(o.message.find(".tmp"), std::string::npos);
  }
  EXPECT_EQ(Bytes(t / "plain"), "a file, not a folder");
  EXPECT_EQ(Entries(t / "folder.txt"), std::vector<std::string>{"inside"});
  EXPECT_EQ(Entries(t.path()), (std::vector<std::string>{"folder.txt", "plain"}));
}

// Root writes into any folder, so the write runs as a user without root's rights.
TEST(WriteTextFileReplacing, AReadOnlyFolderSaysPermissionDenied) {
  test::TempFolder t("textfiles");
  const fs::path folder = t / "readonly";
  fs::create_directories(folder);
  Put(folder / "a.txt", "old\r\n");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::string target = (folder / "a.txt").string();
  const auto message = test::RunUnprivileged([&] { return WriteTextFileReplacing(target, {"new"}).message; });
  fs::permissions(folder, fs::perms::owner_all);
  if (!message) GTEST_SKIP() << "no process without root's rights could be started";
  EXPECT_EQ(*message, "Cannot write " + target + ": " + std::strerror(EACCES));
  EXPECT_EQ(Bytes(folder / "a.txt"), "old\r\n");
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"a.txt"});
}

// A symbolic link is written through: the link stays a link and the file it names gets the
// new text, with the permissions it had.
TEST(WriteTextFileReplacing, WritesThroughLinksAndKeepsTheMode) {
  test::TempFolder t("textfiles");
  fs::create_directories(t / "real");
  Put(t / "real" / "secret.txt", "old\r\n");
  fs::permissions(t / "real" / "secret.txt", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real/secret.txt", t / "relative.txt");
  fs::create_symlink(t / "relative.txt", t / "chain.txt");  // a link to a link, absolute
  fs::create_symlink("real/new.txt", t / "dangling.txt");

  ASSERT_TRUE(WriteTextFileReplacing((t / "chain.txt").string(), {"new"}));
  EXPECT_TRUE(fs::is_symlink(t / "chain.txt"));
  EXPECT_TRUE(fs::is_symlink(t / "relative.txt"));
  EXPECT_EQ(fs::read_symlink(t / "relative.txt"), "real/secret.txt");
  EXPECT_EQ(Bytes(t / "real" / "secret.txt"), "new\r\n");
  EXPECT_EQ(Mode(t / "real" / "secret.txt"), 0600u);

  // A link to a file not yet there makes the file it names.
  ASSERT_TRUE(WriteTextFileReplacing((t / "dangling.txt").string(), {"made"}));
  EXPECT_TRUE(fs::is_symlink(t / "dangling.txt"));
  EXPECT_EQ(Bytes(t / "real" / "new.txt"), "made\r\n");
  EXPECT_EQ(Entries(t / "real"), (std::vector<std::string>{"new.txt", "secret.txt"}));

  // A plain file keeps its mode too, a read-only one included.
  Put(t / "shared.txt", "old\r\n");
  fs::permissions(t / "shared.txt", fs::perms::owner_read | fs::perms::group_read);
  ASSERT_TRUE(WriteTextFileReplacing((t / "shared.txt").string(), {"new"}));
  EXPECT_EQ(Mode(t / "shared.txt"), 0440u);
  EXPECT_EQ(Bytes(t / "shared.txt"), "new\r\n");
}

TEST(PendingTextFile, NothingChangesUntilCommittedAndNothingIsLeftWhenDropped) {
  test::TempFolder t("textfiles");
  Put(t / "a.txt", "old\r\n");
  {
    PendingTextFile pending(".import");
    ASSERT_TRUE(pending.Write((t / "a.txt").string(), {"new"}));
    EXPECT_EQ(Bytes(t / "a.txt"), "old\r\n");
  }
  EXPECT_EQ(Entries(t.path()), std::vector<std::string>{"a.txt"});
  PendingTextFile pending(".import");
  ASSERT_TRUE(pending.Write((t / "a.txt").string(), {"new"}));
  ASSERT_TRUE(pending.Commit());
  EXPECT_EQ(Bytes(t / "a.txt"), "new\r\n");
  EXPECT_EQ(Entries(t.path()), std::vector<std::string>{"a.txt"});
}

}  // namespace
}  // namespace qw
