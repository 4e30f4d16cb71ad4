// The Dictionary and Search menus' tools in the window: their dialogs, what
// they write, and the long ones on the worker thread with progress and
// Escape, measured on a tree of 10,000 files.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>

#include "app/app_fixture.h"
#include "shell/directory_list.h"
#include "shell/medieval_dictionary.h"

namespace kelvo::apptest {

namespace {

// The texts of the pane that are underlined.
QStringList underlined(QPlainTextEdit* pane) {
  // Walks every block and each fragment in it, in document order; a fragment is a run of one
  // character format, so an underlined word comes back whole, with any punctuation underlined
  // along with it.
  QStringList out;
  for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().fontUnderline()) out << it.fragment().text();
  return out;
}

// `files` small Latin texts in folders of 100.
void make_tree(const QString& root, int files) {
  // Places file i in root/part(i/1000)/sub(i/100 mod 10): file 2345 lands in part2/sub3, so each
  // sub folder holds 100 files, and mkpath makes any folder still missing.
  for (int i = 0; i < files; ++i) {
    const QString dir = QString("%1/part%2/sub%3").arg(root).arg(i / 1000).arg(i / 100 % 10);
    QDir().mkpath(dir);
    // Every tenth file (i = 0, 10, 20, ...) holds the sentence with Rex and regem, so 30 files
    // give 3 such files and 10,000 give 1,000.
    write_all(QString("%1/text%2.txt").arg(dir).arg(i),
              i % 10 == 0 ? "Rex regem amat. Gallia est omnis divisa.\n" : "Puella rosam amat.\n");
  }
}

template <typename T>
T* child(QWidget* dialog, const char* name) {
  // Looks a widget up by its object name among all descendants of the dialog; a wrong name gives
  // null.
  return dialog->findChild<T*>(name);
}

}  // namespace

// Each private slot is one test and builds its own TestWindow, so no window state carries over
// from one test to the next.
class ToolsTest : public QObject {
  Q_OBJECT

 private slots:
  void the_dictionary_dialog_searches_until_closed() {
    TestWindow w;
    QStringList shown;
    // A zero timer fires once the command's modal dialog runs its own event loop, so the lambda
    // drives the open dialog while the trigger below has not yet returned.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Search Dictionary"));
      auto* stem = child<QLineEdit>(dialog, "stem");
      auto* results = child<QTextEdit>(dialog, "results");
      for (const char* s : {"rex", "xqzt", "vir"}) {
        stem->setText(s);
        dialog->accept();  // OK searches and the dialog stays
        QVERIFY(dialog->isVisible());
        // Read after each search, giving one result text per stem.
        shown << results->toPlainText();
      }
      stem->clear();
      dialog->accept();  // OK with no stem closes
    });
    // Returns only after the empty stem closes the dialog, so all three results are in shown by
    // the next line.
    w->command("search_dictionary")->trigger();
    QCOMPARE(shown.size(), 3);
    QVERIFY2(shown[0].contains("rex                  NOUN  3 1 MASC      A:0 king"), qPrintable(shown[0]));
    QCOMPARE(shown[1], QString("No matching stems found."));
    QVERIFY(shown[2].startsWith("uir"));  // v read as u
    // The next opening shows the last stem and its results.
    QString stem_again, results_again;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      stem_again = child<QLineEdit>(dialog, "stem")->text();
      results_again = child<QTextEdit>(dialog, "results")->toPlainText();
      dialog->reject();
    });
    w->search_dictionary();
    // The stem was cleared before the dialog closed, so the reopened dialog shows an empty stem
    // while the results for vir remain.
    QCOMPARE(stem_again, QString(""));
    QCOMPARE(results_again, shown[2]);
  }

  void a_spell_check_underlines_the_unread_words() {
    TestWindow w;
    const QString file = w.home.filePath("check.txt");
    write_all(file, "Rex xqzt amat.\n3a pqrwv. (uiuus),\n");
    w.files->open_path = file;
    w->command("spell_check")->trigger();
    // While the run lasts the command stays checked and the file-list search is disabled; both are
    // restored once the run ends.
    QVERIFY(w->run_in_progress());
    QVERIFY(w->command("spell_check")->isChecked());
    QVERIFY(!w->command("search_file_list")->isEnabled());
    QVERIFY(w.wait_for_run());
    QVERIFY(!w->command("spell_check")->isChecked());
    QCOMPARE(w->latin_pane()->toPlainText(), QString("Rex xqzt amat.\n3a pqrwv. (uiuus),\n"));
    QCOMPARE(w->translation_pane()->toPlainText(), w->latin_pane()->toPlainText());
    // Each unread word and its trailing full stop form one underlined run, as in pqrwv., while the
    // bracketed uiuus stays plain.
    QCOMPARE(underlined(w->translation_pane()), (QStringList{"xqzt", "3a", "pqrwv."}));
    QVERIFY(!w->translation_pane()->isReadOnly());
    const std::string fails = read_all(w.user_file("fails.txt"));
    QVERIFY(fails.starts_with("{\\rtf1 {SPELL-CHECK\\par}\n{Rex  \\ul xqzt}{ amat. \\par }\n"));
    // After a spell-check parser.txt holds only this one line.
    QCOMPARE(read_all(w.user_file("parser.txt")), std::string("Successful spell-check."));
    QVERIFY2(w.messages.isEmpty(), qPrintable(w.messages.join("|")));
  }

  void a_spell_check_refuses_what_it_cannot_check() {
    TestWindow w;
    const QString big = w.home.filePath("big.txt");
    // 199,984 bytes are still checked; one byte more is refused with a message before any run
    // starts.
    write_all(big, std::string(199'984, 'a'));
    w.files->open_path = big;
    w->spell_check();
    QVERIFY(w.wait_for_run());
    QVERIFY(w.messages.isEmpty());
    write_all(big, std::string(199'985, 'a'));
    w->spell_check();
    QVERIFY(!w->run_in_progress());
    QCOMPARE(w.messages.value(0), QString("File is too long"));
    w.files->open_path = w.home.filePath("absent.txt");
    w->spell_check();
    QVERIFY(w.messages.value(1).startsWith("Cannot open input file"));
    // An empty path means the file dialog was cancelled: no message is added, so the count stays
    // at 2.
    w.files->open_path.clear();  // cancelled
    w->spell_check();
    QCOMPARE(w.messages.size(), 2);
    // A binary file: said, and the Latin pane keeps what it held.
    w->latin_pane()->setPlainText("Mea verba.");
    const QString binary = w.home.filePath("notes.doc");
    // The length 17 is passed because the literal holds NUL bytes, and a plain C-string would end
    // at the first of them after PK.
    write_all(binary, std::string("PK\3\4\0\0Gallia est\n", 17));
    w.files->open_path = binary;
    w->spell_check();
    QVERIFY(!w->run_in_progress());
    QCOMPARE(w.messages.value(2), "File " + binary + " is not a text file (it holds NUL bytes).");
    QCOMPARE(w->latin_pane()->toPlainText(), QString("Mea verba."));
  }

  void a_file_list_and_its_searches() {
    TestWindow w;
    QTemporaryDir texts;  // not in Kelvo's own folder
    const QString root = texts.filePath("texts");
    // The 30 texts plus NOTES.TXT make the 31 files that the list and the searches count.
    make_tree(root, 30);
    write_all(root + "/NOTES.TXT", "Reges Romani.\n");
    // Kelvo's own folder is refused.
    w.files->folder_path = w->user_folder();
    w->create_file_list();
    QCOMPARE(w.messages.value(0), QString(shell::kProgramFolderRefused));
    w.files->folder_path = root;
    w->command("create_file_list")->trigger();
    QVERIFY(w.wait_for_run());
    QCOMPARE(w.messages.value(1), QString::fromStdString(shell::directory_list_done(31)));
    QCOMPARE(w->list_folder(), root);
    // The list is written into the searched folder itself, starting with the folder path and
    // ending with the file count.
    const std::string list = read_all(root + "/DIRKelvo.TXT");
    QVERIFY(list.starts_with(root.toStdString() + "\n"));
    QVERIFY(list.ends_with("31 = No. of files\n"));

    // A word search keeps its dialog open while the settings cannot be used.
    QStringList kept_open;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QCOMPARE(dialog->windowTitle(), QString("Search Dialogue"));
      child<QRadioButton>(dialog, "word_search")->setChecked(true);
      child<QLineEdit>(dialog, "search_item")->setText("reg");
      child<QLineEdit>(dialog, "exclude_item")->setText("am");
      // With am as the excluded item the dialog stays open, which kept_open records; the second
      // accept, with regi and Noun, runs the search.
      dialog->accept();
      if (dialog->isVisible()) kept_open << "exclude";
      child<QLineEdit>(dialog, "exclude_item")->setText("regi");
      auto* speech = child<QComboBox>(dialog, "speech_type");
      speech->setCurrentIndex(speech->findText("Noun"));
      dialog->accept();
    });
    w->command("search_file_list")->trigger();
    QVERIFY(w.wait_for_run());
    QCOMPARE(kept_open, QStringList{"exclude"});
    QVERIFY(w.messages.value(2).startsWith("For a word-search:"));
    QVERIFY2(w.messages.value(3).startsWith("Search complete.\nNo. of files searched was 31.\n"
                                            "No. of search-hits found was 4."),
             qPrintable(w.messages.value(3)));
    const std::string fails = read_all(w.user_file("fails.txt"));
    QVERIFY(fails.starts_with("--Search items = reg Exclude = regi (Speechtype = Noun."));
    QVERIFY(fails.find("*** regem: Rex regem amat .") != std::string::npos);
    QVERIFY(fails.find("regina") == std::string::npos);
    // The translation pane shows fails.txt exactly as written.
    QCOMPARE(w->translation_pane()->toPlainText().toStdString(), fails);

    // A text search, the settings kept from the last.
    answer_next_dialog([](QDialog* dialog) {
      // Checks that the item reg from the last search is still set before switching to a text
      // search.
      QCOMPARE(child<QLineEdit>(dialog, "search_item")->text(), QString("reg"));
      child<QRadioButton>(dialog, "text_search")->setChecked(true);
      child<QLineEdit>(dialog, "search_item")->setText("Reges");
      child<QLineEdit>(dialog, "exclude_item")->clear();
    });
    w->search_file_list();
    QVERIFY(w.wait_for_run());
    // NOTES.TXT is the only text holding Reges, and its hit line names the file and quotes the
    // sentence.
    QVERIFY(read_all(w.user_file("fails.txt")).find("NOTES.TXT\n1***Reges Romani.") != std::string::npos);

    // A list made for another folder is not searched.
    write_all(root + "/DIRKelvo.TXT", "/elsewhere\n0 = No. of files\n");
    // The header of the list names another folder, so the search stops with a message before any
    // run starts.
    answer_next_dialog([](QDialog*) {});
    w->search_file_list();
    QVERIFY(!w->run_in_progress());
    QCOMPARE(w.messages.last(),
             QString("Header for 'DIRKelvo.TXT' (/elsewhere) does not match subdirectory you selected."));
  }

  void without_a_list_the_search_offers_to_make_one() {
    TestWindow w;
    // With no DIRKelvo.TXT in the fresh window the search asks to make one; the prompter's default
    // No adds no further message.
    answer_next_dialog([](QDialog* dialog) { child<QLineEdit>(dialog, "search_item")->setText("rex"); });
    w->search_file_list();
    QCOMPARE(w.messages.value(0), QString("Cannot open 'dirkelvo.txt'.\nShall I create it?"));
    QCOMPARE(w.messages.size(), 1);  // answered No
    // Answering Yes goes on to choose a folder, and with none chosen the search ends with
    // kNoFolderChosen.
    w.prompter->yes = true;
    answer_next_dialog([](QDialog*) {});
    w->search_file_list();
    QCOMPARE(w.messages.value(2), QString(shell::kNoFolderChosen));
  }

  void the_medieval_dictionary_is_found_only_when_asked() {
    QTemporaryDir elsewhere;
    const QString deep = elsewhere.filePath("a/b/c");
    QDir().mkpath(deep);
    // A table of 1,800 zero bytes except one 16-bit value stored low byte first at offsets 908 and
    // 909; the copy must match it byte for byte.
    std::string table(50 * 36, '\0');
    table[908] = static_cast<char>(34382 & 0xFF);
    table[909] = static_cast<char>(34382 >> 8);
    {
      // In its own scope this window searches before the file exists and is destroyed before the
      // file is written.
      TestWindow w({}, KELVO_TEST_DATA_DIR, {elsewhere.path()});
      w->find_medieval_dictionary();
      QVERIFY(w.wait_for_run());
      QVERIFY(w.messages.value(1).startsWith("The program cannot find your free copy of 'meddict.dat'"));
      QVERIFY(!QFile::exists(w.user_file("meddict.dat")));
    }
    // The file sits three folders below the search root and has a capitalised name, yet it must
    // still be found.
    write_all(deep + "/MEDDICT.DAT", table);
    write_all(deep + "/userphrases.txt", "medieval\n");
    TestWindow w({}, KELVO_TEST_DATA_DIR, {elsewhere.path()});
    const std::string own = read_all(w.user_file("userphrases.txt"));
    w->command("find_medieval")->trigger();
    QVERIFY(w.wait_for_run());
    QCOMPARE(w.messages.value(0), QString(shell::kMedievalSearching));
    QVERIFY2(w.messages.value(1).startsWith("The medieval dictionary " + deep + "/MEDDICT.DAT was copied"),
             qPrintable(w.messages.value(1)));
    // Copied under the lower-case name; the userphrases.txt found beside it replaces the window's
    // own, which is kept as userphrases_bak.txt.
    QCOMPARE(read_all(w.user_file("meddict.dat")), table);
    QCOMPARE(read_all(w.user_file("userphrases.txt")), std::string("medieval\n"));
    QCOMPARE(read_all(w.user_file("userphrases_bak.txt")), own);
    // A second request, with the copy already in place, reports that it is there.
    w->find_medieval_dictionary();
    QCOMPARE(w.messages.value(2), QString("The medieval dictionary (meddict.dat) is in place."));
  }

  // Not a timed test: it reports how long the list and the searches of a
  // tree of 10,000 files took on the worker, and the longest time the
  // interface thread went without handling events meanwhile.
  void ten_thousand_files_without_blocking_the_window() {
    TestWindow w;
    QTemporaryDir tree;
    const QString root = tree.filePath("tree");
    QElapsedTimer made;
    made.start();
    // Builds 10,000 files in 100 folders; the time is only reported, not checked.
    make_tree(root, 10'000);
    qInfo("tree of 10,000 files made in %lld ms", static_cast<long long>(made.elapsed()));
    w.files->folder_path = root;
    w->create_file_list();
    // The long wait of 600,000 ms allows for the whole tree; the list first reports that there are
    // too many files to sort, then its count.
    QVERIFY(w.wait_for_run(600'000));
    QCOMPARE(w.messages.value(0), QString(shell::kTooManyToSort));
    QCOMPARE(w.messages.value(1), QString::fromStdString(shell::directory_list_done(10'000)));
    qInfo("list: %lld ms on the worker, longest stall of the interface thread %d ms",
          static_cast<long long>(w->last_run_worker_ms()), w->longest_stall_ms());
    for (const char* kind : {"text_search", "word_search"}) {
      answer_next_dialog([kind](QDialog* dialog) {
        child<QRadioButton>(dialog, kind)->setChecked(true);
        child<QLineEdit>(dialog, "search_item")->setText(QString(kind) == "text_search" ? "Rex" : "reg");
      });
      w->search_file_list();
      QVERIFY(w.wait_for_run(600'000));
      // Every tenth file holds Rex and regem once each, so both kinds of search find 1,000 hits in
      // 10,000 files.
      QVERIFY2(w.messages.last().contains("No. of files searched was 10000.\nNo. of search-hits found "
                                          "was 1000."),
               qPrintable(w.messages.last()));
      qInfo("%s: %lld ms on the worker, longest stall of the interface thread %d ms", kind,
            static_cast<long long>(w->last_run_worker_ms()), w->longest_stall_ms());
    }
    // Escape ends the search after the file in hand: the progress bar counts
    // files meanwhile.
    answer_next_dialog([](QDialog* dialog) { child<QRadioButton>(dialog, "word_search")->setChecked(true); });
    // Only the kind was set, so the item reg kept from the last search is used, and the run is
    // still going when the call returns.
    w->search_file_list();
    QVERIFY(w->run_in_progress());
    // The key reaches the window's shortcut once the window is active again
    // after the dialog (the offscreen platform leaves that to the test).
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // The bar's maximum equals the number of files in the list, because the progress counts files.
    QCOMPARE(w->findChild<QProgressBar*>("run_progress")->maximum(), 10'000);
    QTest::keyClick(w->latin_pane(), Qt::Key_Escape);
    QVERIFY(w.wait_for_run());
    QVERIFY2(w.messages.last().startsWith("Escape pressed. Only "), qPrintable(w.messages.last()));
    // Escape arrived before the last file, so fewer than all 10,000 files were searched.
    QVERIFY(!w.messages.last().contains("Only 10000"));
    qInfo("%s", qPrintable(w.messages.last()));
  }
};

KELVO_APP_TEST("tools", ToolsTest);

}  // namespace kelvo::apptest

#include "tools_test.moc"
