#pragma once

// What the file commands ask of the file system beyond the standard library: the two
// renames whose guarantees only the system can give. app/ implements them with the
// Win32 API; the stack tests link a stand-in on POSIX renames.

// Puts the finished file at `temporaryPath` in the place of `targetPath`, in one step
// that a crash cannot split: the temporary file's contents are on disk first, then it
// takes the target's name, replacing a file of that name. A read-only target is not
// replaced. False, with both files as they were, when it could not.
bool replaceFile(const char* temporaryPath, const char* targetPath);

// Gives the file at `path` the name `asidePath`, unless a file of that name exists
// already: nothing is ever overwritten. False when it could not.
bool moveFileAside(const char* path, const char* asidePath);
