<?php
$x = 'alpha golf juliet kilo golf';
$x .= 'india india beta beta echo golf beta india delta foxtrot kilo';
$x .= 'foxtrot golf gamma';
$x .= 'lima lima india alpha golf beta beta alpha juliet kilo';
$x .= 'kilo golf kilo gamma golf foxtrot foxtrot kilo echo';
$x .= 'india echo golf echo';
$x .= 'echo hotel delta lima foxtrot alpha';
$x .= 'lima delta foxtrot beta alpha';
$x .= 'juliet gamma delta';
$x .= 'hotel echo lima delta gamma foxtrot golf alpha';
echo strlen($x);
