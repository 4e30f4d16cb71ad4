// Fuzz target: the readers of the user's own files. The first byte chooses
// the file, the rest is its content:
//   0 Userfile.txt   1 userphrases.txt   2 UserAbbreviations.txt
//   3 UserSettings.txt   4 PlinyUserfile.txt (loaded as with --pliny)
// The Engine is loaded with a user folder holding that file alone, and a
// short text (a Latin sentence, then the file's content as text) is
// translated with what was read: the user's words and phrases, the
// abbreviations expanded, or the settings' options (saved and read again).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_common.h"
#include "kelvo/engine_data.h"
#include "shell/user_settings.h"
#include "shell/whole_file.h"

namespace {

namespace fs = std::filesystem;

std::string g_home;

const char* const kFiles[] = {"Userfile.txt", "userphrases.txt", "UserAbbreviations.txt",
                              "UserSettings.txt", "PlinyUserfile.txt"};

void write_file(const fs::path& p, std::string_view content) {
  (void)kelvo::shell::write_whole_file(p.string(), content);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_home = kelvo::fuzz::own_folder("user").string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int kind = data[0] % 5;
  std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);

  // The folder holds the one file (and the note of checked tables).
  std::error_code ec;
  for (const char* f : kFiles) fs::remove(fs::path(g_home) / f, ec);
  fs::remove(fs::path(g_home) / kelvo::shell::kSettingsBackupFile, ec);
  write_file(fs::path(g_home) / kFiles[kind], content);
  if (kind == 4) write_file(fs::path(g_home) / "Userfile.txt", "");

  kelvo::TranslationOptions options;
  if (kind == 3) {
    kelvo::shell::UserSettings settings;
    const std::string path = (fs::path(g_home) / kelvo::shell::kSettingsFile).string();
    (void)kelvo::shell::load_settings(path, settings);
    (void)kelvo::shell::save_settings(g_home, settings);
    kelvo::shell::UserSettings again;
    (void)kelvo::shell::load_settings(path, again);
    options = again.options;
  }
  if (kind == 2) options.abbreviation = true;

  kelvo::EngineConfig config;
  config.data_dir = kelvo::fuzz::data_dir();
  config.home_dir = g_home;
  config.pliny = kind == 4;
  auto engine = kelvo::Engine::load(config);
  if (!engine) return 0;  // the data is fixed: only the user files change
  (void)(*engine)->rejected_user_lines();
  (void)(*engine)->data().user.summary();

  std::string text = "Gallia est omnis divisa in partes tres. Ab initio A.U.C. D.M. ";
  text.append(content.substr(0, 2000));
  kelvo::Translator tr(*engine, options);
  (void)tr.translate(text);
  if (!content.empty()) {
    auto sp = content.find_first_of(" /\t\r\n");
    (void)tr.lookup(content.substr(0, std::min<std::size_t>(sp, 40)));
  }
  return 0;
}
