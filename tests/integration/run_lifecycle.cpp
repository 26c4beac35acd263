/*
 * Implements the RunLifecycleTest helpers. They pack projects with embedded files, build a script
 * that signals its start through a marker file, wait for that marker, and list what runs left in
 * the shared temporary folder.
 */
#include "integration/run_lifecycle.h"

#include <chrono>
#include <thread>

namespace orvessa::integration {

namespace fs = std::filesystem;

// A null project becomes the default one-page project. Each file n is named filen.bin, gets an
// EMBD marker and a resource DATAEn, and holds size copies of one letter: file1.bin is all 'b',
// since 'a' + 1 % 26 is 'b'.
fs::path RunLifecycleTest::PackWithEmbeddedFiles(int files, std::size_t size, Json project) {
  if (project.is_null()) project = ProjectJson({PageJson("Main", 200, 100)});
  project["application"]["options"]["extract_all"] = true;
  if (!project.contains("markers")) project["markers"] = Json::array();
  // resources is replaced, but markers already in the project are kept and extended.
  project["resources"] = Json::array();
  std::map<std::string, std::string> media;
  for (int n = 1; n <= files; ++n) {
    const std::string name = "file" + std::to_string(n) + ".bin";
    project["markers"].push_back(Json{{"tag", "EMBD"}, {"file_name", name}});
    project["resources"].push_back(Json{{"name", "DATAE" + std::to_string(n)}, {"file", name}});
    media[name] = std::string(size, static_cast<char>('a' + n % 26));
  }
  return Pack(project, media);
}

std::string RunLifecycleTest::StartedThen(const std::string& busy) {
  // #before comes first: a signal may land as soon as the file is there.
  return "#before=1\n41(\"C:\\started.txt\",\"1\")\n" + busy + "\n#after=1";
}

bool RunLifecycleTest::WaitForStart(int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // Polls every 2 ms under drive_c(), where the script's C:\started.txt lands.
  while (!fs::exists(drive_c() / "started.txt")) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Removing the marker lets a later WaitForStart in the same test wait for another run.
  fs::remove(drive_c() / "started.txt");
  return true;
}

std::vector<fs::path> RunLifecycleTest::TempEntries() const {
  std::vector<fs::path> entries;
  std::error_code missing;
  // Through the error_code overload, a missing temporary folder yields an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(shared_temp(), missing)) {
    entries.push_back(entry.path());
  }
  return entries;
}

int RunLifecycleTest::ExtractedFiles() const {
  int count = 0;
  std::error_code missing;
  // Walks the tree recursively and stops at the first error, so the count may fall short if a
  // folder vanishes during the walk.
  for (fs::recursive_directory_iterator entry(shared_temp(), missing), end;
       !missing && entry != end; entry.increment(missing)) {
    if (entry->is_regular_file(missing)) ++count;
  }
  return count;
}

}  // namespace orvessa::integration
