// The tools of the Dictionary and Search menus: Search Dictionary, Spell
// Check, Create File List, Search File List and Find Medieval Dictionary.
// The searches themselves live in the shell; here they get their dialogs,
// and the long ones a turn on the worker thread with progress and Escape.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <deque>
#include <thread>

#include "app/dictionary_dialog.h"
#include "app/main_window.h"
#include "app/run_host.h"
#include "app/run_worker.h"
#include "app/search_dialog.h"
#include "app/stall_meter.h"
#include "app/text_codec.h"
#include "app/window_texts.h"
#include "base/paths.h"
#include "shell/dictionary_search.h"
#include "shell/directory_list.h"
#include "shell/medieval_dictionary.h"
#include "shell/spell_check.h"
#include "shell/whole_file.h"

namespace kelvo::app {

namespace {

// The settings key for the list folder. create_file_list stores the chosen folder here, and
// search_file_list reads it back when list_folder_ is empty.
constexpr const char* kListFolderKey = "Search/ListFolder";
constexpr const char* kSearchingStatus = "Searching...";
constexpr const char* kCreateListQuestion = "Cannot open 'dirkelvo.txt'.\nShall I create it?";

QString qstr(const std::string& s) { return QString::fromStdString(s); }

// Questions and warnings of an analysis inside a tool go to the run's host;
// Escape is its stop flag, without counting sentences as progress (the tool
// counts its own steps).
class ToolHost : public Host {
 public:
  explicit ToolHost(RunHost& run) : run_(run) {}
  void warning(std::string_view text) override { run_.warning(text); }
  bool ask_yes_no(std::string_view text) override { return run_.ask_yes_no(text); }
  bool ask_ok_cancel(std::string_view text) override { return run_.ask_ok_cancel(text); }
  bool escape_pressed() override { return run_.stop_requested(); }

 private:
  RunHost& run_;
};

// Word analysis only, quietly: a tool reads words, it does not translate.
TranslationOptions reading_options(TranslationOptions o) {
  // The options arrive as a copy, so settings_.options keep the user's choices while the tool runs
  // with these.
  o.translate = false;
  o.details = false;
  o.joint = false;
  o.batch_mode = true;
  return o;
}

}  // namespace

// create_file_list refuses a folder inside either of these, and the listing skips them.
std::vector<std::string> MainWindow::program_folders() const {
  return {find_data_dir(config_.data_dir), folder_.toStdString()};
}

// Sets the window up for a run, then queues `work` on the worker's thread. `work` returns a
// closure that is queued back to this window's thread and called there after set_running(false).
// So only the closure may touch widgets. A total of 0 means the tool has no fixed count of steps,
// and the progress label is shown instead.
void MainWindow::run_tool(const QString& status, const QString& progress_format, int total,
                          std::function<std::function<void()>()> work) {
  run_host_->begin_run();
  sentences_expected_ = total;
  set_running(true);
  status_label_->setText(status);
  progress_format_ = progress_format;
  progress_->setFormat(progress_format);
  progress_->setMaximum(total);
  progress_label_->setVisible(total == 0);
  QMetaObject::invokeMethod(
      worker_,
      [this, work = std::move(work)] {
        QElapsedTimer timer;
        timer.start();
        std::function<void()> finish = work();
        // Measures only work() itself, not the time spent waiting in either queue or in the finish
        // closure.
        const std::int64_t worker_ms = timer.elapsed();
        QMetaObject::invokeMethod(
            this,
            [this, finish = std::move(finish), worker_ms] {
              set_running(false);
              last_run_worker_ms_ = worker_ms;
              // When the window is closing, the closure is never called, so its messages and its
              // pane updates are dropped.
              if (close_after_run_) {
                emit run_finished();
                close();
                return;
              }
              status_label_->setText(kReady);
              finish();
              // The stall meter is stopped only after finish() has run on this thread.
              longest_stall_ms_ = stall_meter_->stop();
              emit run_finished();
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void MainWindow::search_dictionary() {
  if (!engine_) return;
  // Read once, when the dialog opens, and captured by the lookup callback.
  const bool botany = settings_.options.botany;
  DictionaryDialog dialog(
      dictionary_stem_, dictionary_results_,
      [this, botany](const QString& stem) {
        // The lookup runs on the interface thread, inside the modal dialog. The stem goes in as
        // Windows-1252 bytes, and the result text comes back through decode_text.
        const auto found = shell::search_stems(*engine_, to_latin_8bit(stem), botany, medieval_found_);
        return decode_text(shell::stem_search_text(found));
      },
      this);
  // The stem and the results are kept, so the next opening of the dialog shows them again.
  dialog.exec();
  dictionary_stem_ = dialog.stem();
  dictionary_results_ = dialog.results();
}

void MainWindow::spell_check() {
  QAction* item = command("spell_check");
  item->setChecked(running_ && item->isChecked());
  if (running_ || !engine_) return;
  const QString path = chooser_->choose_open(this, start_dir_);
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    inform(QString("Cannot open input file %1.").arg(path));
    return;
  }
  // One byte past the limit is enough to tell. A file of exactly kSpellFileLimit bytes reads that
  // many and passes, while a longer one reads limit + 1 and is refused without being read whole.
  const QByteArray bytes = file.read(static_cast<qint64>(shell::kSpellFileLimit) + 1);
  if (static_cast<std::size_t>(bytes.size()) > shell::kSpellFileLimit) {
    inform(shell::kSpellFileTooLong);
    return;
  }
  const std::optional<QString> read = decode_file_text(bytes);
  if (!read) {
    inform(not_text_message(path));
    return;
  }
  const QString text = *read;
  latin_->setPlainText(text);
  item->setChecked(true);  // while the check runs
  // The worker closure uses only these copies. The window's members are touched again only in the
  // closure it returns, on the interface thread.
  auto engine = engine_;
  RunHost* host = run_host_;
  const TranslationOptions options = reading_options(settings_.options);
  const QFont font = translation_->font();
  const QString fails = QDir(folder_).filePath(kFailsName);
  const QString log = parse_log_path();
  QThread* interface_thread = thread();
  run_tool(shell::kSpellingStatus, "%1 sentences read", 0, [=, this]() -> std::function<void()> {
    const std::string utf8 = to_utf8(text);
    std::vector<shell::UnreadWord> unread;
    Translator translator(engine, options, host);
    RunOutputs outputs;
    outputs.senses = false;
    // Captured by reference: analyse() returns before `unread` goes out of scope.
    outputs.on_sentence = [&unread](Sentence&& s) { shell::append_unread_words(s, unread); };
    outputs.choices = false;  // each word is checked alone: no sentence analysis
    translator.set_outputs(std::move(outputs));
    const TextAnalysis analysis = translator.analyse(utf8);
    const auto lines = shell::mark_words(utf8, unread);
    const bool fails_written =
        shell::write_whole_file(fails.toStdString(), shell::spell_check_rtf(utf8, lines)).is_ok();
    // parse_log_path gets the success text only when the fails file was written.
    if (fails_written) (void)shell::write_whole_file(log.toStdString(), shell::kSpellSucceeded);
    // The text with the marked words underlined, laid out here.
    auto doc = make_pane_document(text, font);
    // The mark offsets count UTF-8 bytes, but the document counts UTF-16 units. For "cāra" (five
    // bytes), `at` is {0,1,2,2,3,4}, so a word spanning bytes 0 to 5 is underlined at positions 0
    // to 4.
    const std::vector<int> at = utf16_positions(utf8);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    underline.setUnderlineColor(Qt::red);
    for (const auto& line : lines) {
      for (const auto& w : line) {
        // Only words not marked known are underlined in red.
        if (w.mark == shell::SpellMark::known) continue;
        QTextCursor c(doc.get());
        c.setPosition(at[w.begin]);
        c.setPosition(at[w.end], QTextCursor::KeepAnchor);
        c.mergeCharFormat(underline);
      }
    }
    // The document was built on the worker thread, so it must be handed to the interface thread
    // from here, before the closure that installs it runs.
    doc->moveToThread(interface_thread);
    // std::function needs a copyable closure, and a unique_ptr cannot be copied, so the document
    // travels inside a shared_ptr.
    auto shown = std::make_shared<std::unique_ptr<QTextDocument>>(std::move(doc));
    // After Escape the text is still shown, with the words checked up to that point.
    const bool stopped = analysis.status == RunStatus::cancelled;
    return [this, shown, fails_written, stopped] {
      command("spell_check")->setChecked(false);
      drop_tokens();
      install_document(translation_, std::move(*shown));
      translation_->setReadOnly(false);
      if (!fails_written) inform(shell::kCannotOpenFails);
      if (stopped) inform("Escape pressed: the words after it were not checked.");
    };
  });
}

void MainWindow::create_file_list() {
  if (running_) return;
  const QString folder = chooser_->choose_folder(
      this, shell::kLocateFolderTitle, list_folder_.isEmpty() ? start_dir_ : list_folder_);
  if (folder.isEmpty()) return;
  if (shell::inside_folder(folder.toStdString(), program_folders())) {
    inform(shell::kProgramFolderRefused);
    return;
  }
  // list_folder_this_run_ holds only a folder chosen in this session. search_file_list checks the
  // list's header against it.
  list_folder_ = list_folder_this_run_ = folder;
  // Without a store, the folder is kept in memory only.
  if (store_) store_->setValue(kListFolderKey, folder);
  build_file_list(folder);
}

void MainWindow::build_file_list(const QString& folder) {
  RunHost* host = run_host_;
  const std::vector<std::string> skipped = program_folders();
  run_tool(shell::kGeneratingStatus, "%1 folders read", 0, [=, this]() -> std::function<void()> {
    const std::string dir = folder.toStdString();
    // Held in a shared_ptr so the finish closure can copy it.
    auto listing = std::make_shared<shell::DirectoryListing>(
        shell::list_text_files(dir, skipped, [host] { return !host->escape_pressed(); }));
    Status written = Status::ok();
    // After Escape nothing is written.
    if (!listing->cancelled) written = shell::write_directory_list(dir, *listing);
    return [this, listing, written] {
      // Checked in order: Escape, then a write error, then no text files, and only then the
      // result, with a note first when the list could not be sorted.
      if (listing->cancelled) {
        inform("Escape pressed: 'DIRKelvo.TXT' was not made.");
      } else if (!written) {
        inform(qstr(written.message()));
      } else if (listing->files.empty()) {
        inform(shell::kNoTextFiles);
      } else {
        if (!listing->sorted) inform(shell::kTooManyToSort);
        inform(qstr(shell::directory_list_done(listing->files.size())));
      }
    };
  });
}

void MainWindow::search_file_list() {
  if (running_ || !engine_) return;
  SearchDialog dialog(search_settings_, *prompter_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  search_settings_ = dialog.settings();
  // With no folder chosen in this session, the folder stored by an earlier create_file_list is
  // used.
  if (list_folder_.isEmpty() && store_) list_folder_ = store_->value(kListFolderKey).toString();
  const QString folder = list_folder_;
  // A missing folder counts as an unreadable list, so both lead to the same question.
  auto list = folder.isEmpty()
                  ? Result<shell::DirectoryList>(make_error(ErrorKind::missing, "no list"))
                  : shell::read_directory_list(
                        QDir(folder).filePath(shell::kDirectoryListName).toStdString());
  if (!list) {
    // Answering Yes only builds the list; the search is not run after it.
    if (!prompter_->ask_yes_no(kCreateListQuestion)) return;
    if (folder.isEmpty()) {
      inform(shell::kNoFolderChosen);
    } else {
      build_file_list(folder);
    }
    return;
  }
  const std::string mismatch =
      shell::list_header_mismatch(*list, list_folder_this_run_.toStdString());
  // A non-empty mismatch text stops the search and is shown as it is.
  if (!mismatch.empty()) {
    inform(qstr(mismatch));
    return;
  }
  auto engine = engine_;
  RunHost* host = run_host_;
  const TranslationOptions options = reading_options(settings_.options);
  const shell::SearchSettings settings = search_settings_;
  const QString fails = QDir(folder_).filePath(kFailsName);
  const QString log = parse_log_path();
  const shell::DirectoryList files = std::move(*list);
  // The progress total is the number of files, and keep_going reports the index of each file as it
  // goes.
  run_tool(kSearchingStatus, "%v files", static_cast<int>(files.files.size()),
           [=, this]() -> std::function<void()> {
             QElapsedTimer timer;
             timer.start();
             // A word search has a translator for each core, the files read
             // and analysed ahead on threads of their own and their hits
             // written in the list's order; a text search reads on this one.
             const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
             // With 8 cores and 3 files, a word search makes 3 translators. A text search always
             // makes 1.
             const std::size_t threads =
                 settings.kind == shell::SearchKind::word
                     ? std::min(cores, std::max<std::size_t>(1, files.files.size()))
                     : 1;
             // Deques keep their elements in place when emplace_back adds more. The analysers hold
             // references to the translators, and each translator holds a pointer to its ToolHost.
             // A vector could move them and leave those dangling.
             std::deque<ToolHost> tool_hosts;
             std::deque<Translator> translators;
             RunOutputs outputs;
             outputs.senses = false;
             outputs.choices = false;  // forms are found among every reading of a word
             shell::FileSearchHooks hooks;
             for (std::size_t k = 0; k < threads; ++k) {
               Translator& translator =
                   translators.emplace_back(engine, options, &tool_hosts.emplace_back(*host));
               // Copied, not moved, since the same outputs are given to every translator.
               translator.set_outputs(outputs);
               hooks.analysers.push_back(
                   [&translator](std::string_view text) { return translator.analyse(text); });
             }
             // Returns false once a stop is requested, which ends the search.
             hooks.keep_going = [host](std::size_t file) {
               host->report_progress(static_cast<int>(file));
               return !host->stop_requested();
             };
             const shell::FileListOutcome outcome = shell::search_file_list(settings, files, hooks);
             const bool written = shell::write_whole_file(fails.toStdString(), outcome.fails).is_ok();
             (void)shell::write_whole_file(log.toStdString(), "");
             // The elapsed time counts from the start of the worker's part, not from the dialog.
             const QString report = qstr(shell::search_report(outcome, files, timer.elapsed()));
             const QString shown = decode_text(outcome.fails);
             return [this, written, report, shown] {
               translation_->setPlainText(shown);
               translation_->setReadOnly(true);
               if (!written) inform(shell::kCannotOpenFails);
               // An empty report shows no box.
               if (!report.isEmpty()) inform(report);
             };
           });
}

void MainWindow::find_medieval_dictionary() {
  if (running_ || !engine_) return;
  // medieval_found_ is set after an install in this session, so no new search is made.
  if (medieval_found_ || shell::has_medieval_dictionary(*engine_)) {
    inform("The medieval dictionary (meddict.dat) is in place.");
    return;
  }
  inform(shell::kMedievalSearching);
  std::vector<std::string> roots;
  for (const QString& r : config_.medieval_roots) roots.push_back(r.toStdString());
  // With no roots configured, the search covers the program folder and the home folder.
  if (roots.empty()) roots = {folder_.toStdString(), QDir::homePath().toStdString()};
  RunHost* host = run_host_;
  const std::string home = folder_.toStdString();
  run_tool(shell::kMedievalSearchingStatus, "%1 folders read", 0, [=, this]() -> std::function<void()> {
    const shell::MedievalSearch search =
        shell::find_medieval_dictionary(roots, [host] { return !host->escape_pressed(); });
    // Starts as an error, so that it stays one when nothing was found.
    Result<shell::MedievalInstall> installed = make_error(ErrorKind::missing, "");
    if (!search.found.empty()) installed = shell::install_medieval_dictionary(search.found, home);
    return [this, search, installed] {
      // Checked in order: Escape, then nothing found, then a failed copy, then a file without the
      // mark, and only then success.
      if (search.cancelled) {
        inform("Escape pressed: the search for 'meddict.dat' was stopped.");
      } else if (search.found.empty()) {
        inform(qstr(shell::medieval_missing_message(folder_.toStdString())));
      } else if (!installed) {
        inform(qstr(installed.error().message));
      } else if (!installed->usable) {
        inform(QString("%1 holds %2 records without the medieval dictionary's mark: it cannot be "
                       "used.\n")
                   .arg(qstr(search.found))
                   .arg(installed->records) +
               qstr(shell::medieval_missing_message(folder_.toStdString())));
      } else {
        // From now on, later calls report the dictionary as in place, and search_dictionary passes
        // this flag to search_stems.
        medieval_found_ = true;
        QString text = QString("The medieval dictionary %1 was copied to %2.")
                           .arg(qstr(search.found), folder_);
        // When the phrases were both copied and backed up, the text ends "...was copied too (yours
        // is kept as userphrases_bak.txt); it is read at the next start."
        if (installed->phrases_copied) text += "\nIts userphrases.txt was copied too";
        if (installed->phrases_backed_up) text += " (yours is kept as userphrases_bak.txt)";
        if (installed->phrases_copied) text += "; it is read at the next start.";
        inform(text);
      }
    };
  });
}

}  // namespace kelvo::app
