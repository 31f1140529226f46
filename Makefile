# SPDX-License-Identifier: MIT
# Two commands set everything up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds and starts Rurudez
#   make test   installs what is missing, builds and runs every test
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all configure build run test clean deps-build deps-run deps-test

all: build

deps-build:
	@scripts/install-deps.sh build
deps-run:
	@scripts/install-deps.sh run
deps-test:
	@scripts/install-deps.sh test

# Configuring again is quick and picks up tools that `make test` has just
# installed into a tree that `make run` configured first.
configure:
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: deps-build configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the program itself, so that the first start does not wait for the
# test suite to compile.
run: deps-build deps-run configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target rurudez
	@scripts/run.sh $(BUILD_DIR)/src/app/rurudez

test: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
