/*
 * Exercises the test doubles and the help-topic opener. ScriptedDialogs takes each answer, input
 * and file path from its scripted lists in call order, records every request in asked, and counts
 * the requests it had no script for. MemoryRegistry keeps settings in memory by section and key.
 * OpenHelpTopic is run against a temporary share folder. It looks for help/html/<topic>.htm and
 * reports a missing page through the dialogs. When the page exists it hands it to the launcher,
 * and reports again if the launcher fails.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "doubles/memory_registry.h"
#include "doubles/recording_launcher.h"
#include "doubles/scripted_dialogs.h"

using namespace qw::platform;
namespace fs = std::filesystem;

TEST(ScriptedDialogs, AnswersFromTheScriptAndRecords) {
  ScriptedDialogs d;
  d.answers = {Answer::Yes};
  d.inputs = {std::string("42")};
  d.files = {std::string("/tmp/a.dat")};
  EXPECT_EQ(d.MsgBox("Sure?", Buttons::YesNo, "T", Icon::Question), Answer::Yes);
  EXPECT_EQ(d.InputBox("How many?", "T", "7").value(), "42");
  EXPECT_EQ(d.OpenFile({"Open", "DAT|*.dat", 1, "/tmp", "", ""}).value(), "/tmp/a.dat");
  // Requests of all three kinds go into one list, in the order they were made.
  ASSERT_EQ(d.asked.size(), 3u);
  EXPECT_EQ(d.asked[0].text, "Sure?");
  EXPECT_EQ(d.asked[0].buttons, Buttons::YesNo);
  EXPECT_EQ(d.asked[1].defaultText, "7");
  EXPECT_EQ(d.asked[2].file.filter, "DAT|*.dat");
  EXPECT_EQ(d.unscripted, 0);
}

TEST(ScriptedDialogs, UnscriptedAnswersAreSafe) {
  ScriptedDialogs d;
  EXPECT_EQ(d.MsgBox("note", Buttons::OK, kMessageTitle, Icon::None), Answer::OK);
  EXPECT_EQ(d.unscripted, 0);  // an OK-only box needs no script
  // Unscripted questions get the answer that does nothing: Cancel for OK/Cancel and No for Yes/No.
  // The input and file prompts return no value. Each of these four counts as unscripted.
  EXPECT_EQ(d.MsgBox("q", Buttons::OKCancel, kMessageTitle, Icon::None), Answer::Cancel);
  EXPECT_EQ(d.MsgBox("q", Buttons::YesNo, kMessageTitle, Icon::None), Answer::No);
  EXPECT_FALSE(d.InputBox("p", "t", "").has_value());
  EXPECT_FALSE(d.SaveFile({}).has_value());
  EXPECT_EQ(d.unscripted, 4);
  // MessageCount counts only the three message boxes, not the input or file prompts.
  EXPECT_EQ(d.MessageCount(), 3);
  EXPECT_TRUE(d.WasAsked("note"));
}

TEST(MemoryRegistry, DefaultsAndValues) {
  MemoryRegistry r;
  EXPECT_EQ(r.GetSetting("Settings", "MainLeft", "1000"), "1000");
  r.SaveSetting("Settings", "MainLeft", "250");
  EXPECT_EQ(r.GetSetting("Settings", "MainLeft", "1000"), "250");
  // A key saved under one section is not seen under another.
  EXPECT_EQ(r.GetSetting("Other", "MainLeft", "x"), "x");
}

TEST(HelpTopic, OpensThePageOrSaysTheHelpIsMissing) {
  // The process id keeps concurrent runs out of each other's folder, and removing the folder first
  // guarantees the page is missing.
  fs::path share = fs::temp_directory_path() / ("qw_help_share_" + std::to_string(::getpid()));
  fs::remove_all(share);
  RecordingLauncher l;
  ScriptedDialogs d;
  EXPECT_FALSE(OpenHelpTopic(l, d, share.string(), "tools_vwt"));
  EXPECT_TRUE(l.started.empty());
  ASSERT_EQ(d.MessageCount(), 1);
  EXPECT_NE(d.asked[0].text.find("tools_vwt"), std::string::npos);

  fs::create_directories(share / "help" / "html");
  std::ofstream(share / "help" / "html" / "tools_vwt.htm") << "<html></html>";
  EXPECT_TRUE(OpenHelpTopic(l, d, share.string(), "tools_vwt"));
  ASSERT_EQ(l.started.size(), 1u);
  EXPECT_EQ(l.started[0].program, "");
  EXPECT_EQ(l.started[0].args[0], (share / "help" / "html" / "tools_vwt.htm").string());
  // A page that is found raises no message, so the count stays at the one from the missing-page
  // call.
  EXPECT_EQ(d.MessageCount(), 1);

  l.result = false;  // no browser
  // The launcher now fails to start, so OpenHelpTopic returns false and adds a second message even
  // though the page exists.
  EXPECT_FALSE(OpenHelpTopic(l, d, share.string(), "tools_vwt"));
  EXPECT_EQ(d.MessageCount(), 2);
  fs::remove_all(share);
}
