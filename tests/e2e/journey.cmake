# The user's journey through the real window, at a phone size and at the 1080 x 1920 canvas.
if(XVFB_RUN)
  add_test(NAME e2e.journey_phone COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/journey.sh $<TARGET_FILE:tintora> 540x960)
  add_test(NAME e2e.journey_full COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/journey.sh $<TARGET_FILE:tintora> 1080x1920)
  set_tests_properties(e2e.journey_phone e2e.journey_full PROPERTIES LABELS e2e TIMEOUT 180 RUN_SERIAL TRUE)
endif()
