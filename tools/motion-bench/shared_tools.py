"""Where the shared measuring tools (trials.py, tap.py, tapreport.py) are: the
folder named by $KESTRO_SHARED_TOOLS, else ../shared/tools beside the
repository root. Importing this module also puts that folder on sys.path."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHARED_TOOLS = os.environ.get("KESTRO_SHARED_TOOLS") or os.path.join(os.path.dirname(ROOT), "shared", "tools")

if SHARED_TOOLS not in sys.path:
    sys.path.insert(0, SHARED_TOOLS)
