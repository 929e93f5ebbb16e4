<?php
$x = 'gamma foxtrot delta foxtrot delta alpha echo juliet kilo';
$x .= 'juliet gamma india foxtrot india echo beta juliet juliet gamma hotel kilo';
$x .= 'beta juliet alpha india lima gamma hotel echo alpha beta';
$x .= 'gamma golf india gamma';
$x .= 'gamma juliet lima gamma kilo golf';
$x .= 'kilo juliet echo';
$x .= 'foxtrot hotel alpha kilo foxtrot echo beta';
$x .= 'golf beta lima lima';
$x .= 'india lima foxtrot foxtrot echo beta kilo gamma gamma';
$x .= 'golf alpha delta india';
$x .= 'foxtrot alpha foxtrot hotel alpha';
$x .= 'juliet alpha golf golf foxtrot echo india gamma juliet';
$x .= 'golf alpha hotel juliet golf alpha gamma alpha kilo';
$x .= 'golf gamma echo hotel delta foxtrot beta lima beta';
$x .= 'golf foxtrot golf echo alpha delta foxtrot delta beta india juliet';
$x .= 'golf echo delta india';
$x .= 'alpha gamma hotel';
echo strlen($x);
