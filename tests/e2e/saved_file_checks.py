"""What the checks of a file saved by the real Sorvex.exe share: the driver's scenario run
under Wine with a fresh folder to save in, the file read back, and the count of checks."""
import shutil
import subprocess
import tempfile


def windows_path(path):
    """Wine shows the whole Unix file system as drive Z:."""
    return "Z:" + path.replace("/", "\\")


class SavedFileChecks:
    """Counts the checks, printing each that fails."""

    def __init__(self):
        self.passed = self.failed = 0

    def __call__(self, holds, what):
        if holds:
            self.passed += 1
        else:
            self.failed += 1
            print("FAILED:", what)

    def read(self, path):
        """The bytes of a saved file; none, a failed check, when it cannot be read."""
        try:
            with open(path, "rb") as saved:
                return saved.read()
        except OSError as error:
            self(False, "the saved file: %s" % error)
            return b""

    def run(self, wine, driver, scenario, check_folder):
        """Runs the driver's `scenario` with a fresh folder to save in, then
        check_folder(folder); the folder goes. Prints "N passed, N failed" and returns
        the exit status."""
        folder = tempfile.mkdtemp(prefix="sorvex-%s-" % scenario)
        try:
            run = subprocess.run([wine, driver, scenario, windows_path(folder)],
                                 stdout=subprocess.PIPE, text=True, timeout=600)
            print(run.stdout, end="")
            self(run.returncode == 0, "the driver's scenario")
            check_folder(folder)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        print("%d passed, %d failed" % (self.passed, self.failed))
        return 0 if self.failed == 0 and self.passed > 0 else 1
