// Shared set-up of the fuzz targets: one Engine over the built data, loaded
// once per process, with a user folder of the starter files of data/.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "kelvo/kelvo.h"
#include "shell/option_rules.h"

namespace kelvo::fuzz {

namespace fs = std::filesystem;

inline std::string env_or(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

// The runs' working folder (run.sh's too): corpora, the data's copy, user folders.
inline const fs::path kWorkDir = "/tmp/kelvo-fuzz";

// KELVO_FUZZ_DATA: the data folder (a copy of build/data, so that a rebuild
// of the release tree cannot change it under a run).
inline std::string data_dir() { return env_or("KELVO_FUZZ_DATA", (kWorkDir / "data").c_str()); }

// An empty folder of this process's own in the working folder.
inline fs::path own_folder(const std::string& tag) {
  fs::path dir = kWorkDir / (tag + "-" + std::to_string(getpid()));
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}
// The source tree, for the starter user files of data/ (build.sh names it).
#ifndef KELVO_FUZZ_SOURCE_DIR
#define KELVO_FUZZ_SOURCE_DIR "."
#endif
inline std::string source_dir() { return env_or("KELVO_FUZZ_SOURCE", KELVO_FUZZ_SOURCE_DIR); }

// A folder of this process's own, holding the starter user files.
inline std::string starter_home(const char* tag) {
  const fs::path home = own_folder(tag);
  std::error_code ec;
  for (const char* f : {"Userfile.txt", "userphrases.txt", "UserAbbreviations.txt"})
    fs::copy_file(fs::path(source_dir()) / "data" / f, home / f,
                  fs::copy_options::overwrite_existing, ec);
  return home.string();
}

inline std::shared_ptr<const Engine> load_engine(const std::string& home) {
  EngineConfig config;
  config.data_dir = data_dir();
  config.home_dir = home;
  auto engine = Engine::load(config);
  if (!engine) {
    std::fprintf(stderr, "fuzz: cannot load the engine: %s\n", engine.error().message.c_str());
    std::abort();
  }
  return *engine;
}

// The text options from one byte, each bit a flag of the command line:
//   0 --no-tricks   1 --phonetics (with the tricks)   2 --plautus
//   3 --inscriptions   4 --abbreviations   5 --easy-latin
// Bits 6 and 7 are the caller's (outputs).
inline TranslationOptions options_from_byte(std::uint8_t b) {
  TranslationOptions o;
  if (b & 0x01) {
    o.medieval_tricks = false;
    o.medieval_phonetics = false;
  }
  if ((b & 0x02) && shell::phonetics_enabled(o)) o.medieval_phonetics = true;
  if (b & 0x04) o.plautus = true;
  if (b & 0x08) o.inscriptions = true;
  if (b & 0x10) o.abbreviation = true;
  if (b & 0x20) (void)shell::set_easy_latin(o, true);
  return o;
}

}  // namespace kelvo::fuzz
