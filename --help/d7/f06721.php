<?php
$x = 'lima india gamma foxtrot alpha foxtrot golf lima';
$x .= 'kilo hotel delta beta';
$x .= 'juliet gamma golf lima foxtrot golf juliet kilo';
$x .= 'gamma hotel golf beta';
$x .= 'beta beta kilo juliet juliet juliet india';
$x .= 'echo juliet lima alpha';
$x .= 'juliet juliet golf hotel lima juliet alpha golf beta';
$x .= 'kilo lima lima beta golf juliet';
echo strlen($x);
