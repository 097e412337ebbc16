# A table server for the hosting vendor. From the root of the repository:
#   podman build -t poker-table-server .
# Register UDP port 7777 under the name "Game Port", and give the deployment POKER_HOSTING_URL and POKER_HOSTING_TOKEN.

FROM debian:12-slim AS build
WORKDIR /source
COPY scripts/packages.txt scripts/
RUN apt-get update && grep -v '^#' scripts/packages.txt | xargs apt-get install -y --no-install-recommends
COPY CMakeLists.txt CMakePresets.json ./
COPY cmake cmake
COPY src src
COPY assets assets
RUN cmake --preset release -DPOKER_BUILD_TESTS=OFF \
 && cmake --build build/release --target poker \
 && cmake --install build/release --component table-server --prefix /opt/poker --strip

FROM debian:12-slim
# The server is the same program as the game, so it loads the window libraries although it never calls them.
RUN apt-get update \
 && apt-get install -y --no-install-recommends ca-certificates libcurl4 libenet7 libfmt9 libpugixml1v5 libre2-9 \
      libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsodium23 libspdlog1.10 zlib1g \
 && rm -rf /var/lib/apt/lists/*
COPY --from=build /opt/poker /opt/poker
ENV POKER_ROLE=server POKER_LISTEN_ADDRESS=0.0.0.0 POKER_PORT=7777
EXPOSE 7777/udp
USER nobody
ENTRYPOINT ["/opt/poker/bin/poker"]
