# SPDX-License-Identifier: GPL-3.0-or-later
"""Imports a module that a python of its own (pyenv, venv) may lack.

Without it, the running script starts again on the system python, which has
the Debian packages (python3-numpy, python3-mido, ...)."""
import importlib
import os
import sys


def importeer(naam):
    try:
        return importlib.import_module(naam)
    except ImportError:
        if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") \
                and os.path.exists("/usr/bin/python3"):
            os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.orig_argv[1:])
        raise
