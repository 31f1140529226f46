# SPDX-License-Identifier: MIT
message(FATAL_ERROR "${TOOL} was not found when the build was configured: `make test` installs it")
