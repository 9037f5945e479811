# The user's journey through the real window, at a phone size, at the 1080 x 1920 canvas and
# once in a landscape desktop window.
# painting_check judges the saved painting against the regions of the picture painted.
if(XVFB_RUN)
  set(journey_picture ${TINTORA_GENERATED_ASSETS}/Pictures/animals/cat.png)
  foreach(size phone:540x960 full:1080x1920 desktop:1920x1080)
    string(REPLACE ":" ";" name_and_size ${size})
    list(GET name_and_size 0 name)
    list(GET name_and_size 1 dimensions)
    add_test(NAME e2e.journey_${name}
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/journey.sh $<TARGET_FILE:tintora> $<TARGET_FILE:painting_check>
                     ${journey_picture} ${dimensions})
    set_tests_properties(e2e.journey_${name} PROPERTIES LABELS e2e TIMEOUT 300 RUN_SERIAL TRUE)
  endforeach()
  # One short pass with ads on, through interstitials and the back key on them.
  add_test(NAME e2e.journey_ads COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/journey_ads.sh $<TARGET_FILE:tintora> 540x960)
  set_tests_properties(e2e.journey_ads PROPERTIES LABELS e2e TIMEOUT 160 RUN_SERIAL TRUE)
endif()
