#pragma once

#include <QString>

namespace veltrane::bench {

// The large case that the figures are measured on: a PocketPC template set
// whose form template holds 30,000 lines (about 2 MB), answers with 5,000
// libraries and 5,000 moves, and a runtime folder of 10,000 files.
inline constexpr int FormTemplateLines = 30000;
inline constexpr int AnswerLibraries = 5000;
inline constexpr int AnswerMoves = 5000;
inline constexpr int RuntimeFiles = 10000;

QString libraryName(int i);   // "library00042.dll"
QString movedFileName(int i); // "data00042.dat"
// Moves go to the device folders in turn.
QString deviceFolder(int i);

// Writes SetInstalP.ebp, .ebf and .vbw into the CodeBase folder below the
// data folder (made when missing), replacing the bundled set.
void writeLargeTemplateSet(const QString &dataFolder);

// Fills the PocketPC Arm runtime folder below the data folder with `files`
// empty files: libraries, one program in ten, and Basic.exe.
void writeRuntimeFolder(const QString &dataFolder, int files);

// Writes the answers of the large case (PocketPC, Arm, program "Demo", the
// libraries and moves) to an answers file.
void writeLargeAnswers(const QString &path);

// Reads a whole file; aborts the run when it cannot.
QByteArray readAll(const QString &path);

} // namespace veltrane::bench
