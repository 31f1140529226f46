# SPDX-License-Identifier: MIT
"""A fresh home for one run of the program.

Sandbox gives one run of the program a fresh HOME and XDG folders and a
fake xdg-open that records the addresses it is handed.
"""

import os
import stat
import tempfile


class Sandbox:
    """Fresh HOME and XDG folders for one run, and a recording xdg-open."""

    def __init__(self, root):
        self.root = tempfile.mkdtemp(prefix="run-", dir=root)
        self.home = os.path.join(self.root, "home")
        self.config_home = os.path.join(self.home, ".config")
        self.data_home = os.path.join(self.home, ".local", "share")
        self.runtime_dir = os.path.join(self.root, "runtime")
        self.bin = os.path.join(self.root, "bin")
        self.url_log = os.path.join(self.root, "opened-addresses.txt")
        for folder in (self.config_home, self.data_home, self.runtime_dir, self.bin):
            os.makedirs(folder, exist_ok=True)
        os.chmod(self.runtime_dir, 0o700)
        fake = os.path.join(self.bin, "xdg-open")
        with open(fake, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\n"
                    "# Records the address instead of starting a browser.\n"
                    f"printf '%s\\n' \"$*\" >> '{self.url_log}'\n")
        os.chmod(fake, stat.S_IRWXU)

    def opened_addresses(self):
        try:
            with open(self.url_log, encoding="utf-8") as f:
                return [line.rstrip("\n") for line in f]
        except FileNotFoundError:
            return []
