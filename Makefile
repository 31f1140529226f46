# Two commands set everything up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds and starts Rurudez
#   make test   installs what is missing, builds and runs every test
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test clean deps-build deps-run deps-test

all: build

deps-build:
	@scripts/install-deps.sh build
deps-run:
	@scripts/install-deps.sh run
deps-test:
	@scripts/install-deps.sh test

# Configuring again is quick and picks up tools that `make test` has just
# installed into a tree that `make run` configured first.
build: deps-build
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps-run build
	@scripts/run.sh $(BUILD_DIR)/src/rurudez

test: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
