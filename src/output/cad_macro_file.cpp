/*
 * Names, saves and announces a CAD macro: the airfoil name becomes a file base name, the user
 * picks a path in a save dialog, the macro's lines are written there, and a message tells either
 * where it went and how to run it or why writing failed.
 */
#include "output/cad_macro_file.h"

#include <filesystem>

#include "common/text_files.h"

namespace qw {

namespace fs = std::filesystem;

std::string CadMacroBaseName(const std::string& name) {
  std::string out;
  for (char c : name) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == ' ' || c == '-' || c == '_' || c == '.';
    // Any character outside letters, digits, space, '-', '_' and '.' becomes '_', e.g. "NACA
    // 0012/mod" gives "NACA 0012_mod".
    out += keep ? c : '_';
  }
  // No hidden file and no name of dots only.
  while (!out.empty() && (out.front() == '.' || out.front() == ' ')) out.erase(0, 1);
  while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
  // A name left empty, such as "..." after trimming, becomes "Airfoil".
  return out.empty() ? "Airfoil" : out;
}

std::string CadMacroWrittenMessage(const platform::CadMacro& macro, const std::string& path) {
  return "The " + macro.File().program + " macro was written to\n" + path + "\n\n" +
         macro.File().howToRun;
}

Outcome SaveCadMacro(const platform::CadMacro& macro, platform::Dialogs& dialogs,
                     const std::string& folder, const std::string& baseName) {
  const platform::MacroFile& file = macro.File();
  platform::FileRequest request;
  request.title = "Save the " + file.program + " macro";
  request.filter = file.filter;
  request.initialFolder = folder;
  request.initialFile = baseName + "." + file.extension;
  request.defaultExtension = file.extension;
  std::optional<std::string> chosen = dialogs.SaveFile(request);
  // A closed dialog or an empty choice cancels without a message.
  if (!chosen || chosen->empty()) return Outcome::Cancel("SaveCadMacro");

  fs::path path(*chosen);
  // A name chosen without an extension gets the macro's own one appended.
  if (path.extension().empty()) path += "." + file.extension;
  Outcome written = WriteTextFileReplacing(path.string(), macro.Lines());
  if (!written) {
    std::string message = "The " + file.program + " macro could not be written to " +
                          path.string() + ": " + written.description + ".";
    dialogs.MsgBox(message, platform::Buttons::OK, platform::kMessageTitle,
                   platform::Icon::Critical);
    return Outcome::Failure(message, 0, "SaveCadMacro");
  }
  dialogs.MsgBox(CadMacroWrittenMessage(macro, path.string()), platform::Buttons::OK,
                 platform::kMessageTitle, platform::Icon::Information);
  return Outcome::Ok();
}

}  // namespace qw
