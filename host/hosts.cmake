# What ./play builds.
add_custom_target(game DEPENDS varnole assets)
