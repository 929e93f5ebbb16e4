<?php
$x = 'juliet alpha kilo juliet alpha gamma';
$x .= 'lima india hotel golf hotel delta kilo foxtrot';
$x .= 'golf delta kilo lima';
$x .= 'india golf beta lima lima juliet kilo foxtrot foxtrot alpha beta';
$x .= 'juliet lima foxtrot delta india';
$x .= 'hotel lima india gamma foxtrot golf india juliet delta beta beta';
$x .= 'kilo foxtrot alpha golf delta india delta foxtrot golf beta alpha';
$x .= 'juliet kilo lima gamma gamma echo';
$x .= 'hotel kilo gamma foxtrot foxtrot echo kilo gamma hotel';
echo strlen($x);
