# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's orca with its debug log written line by line and its speech
# going to the log alone (orca_speech_log_only.py).
import builtins, os, runpy, sys
log = sys.argv[sys.argv.index("--debug-file") + 1]
real_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca import settings
settings.speechFactoryModules = ["orca_speech_log_only"]
settings.speechServerFactory = "orca_speech_log_only"
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
