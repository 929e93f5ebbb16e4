<?php
$x = 'delta golf gamma kilo juliet beta beta hotel lima beta juliet';
$x .= 'india hotel echo hotel beta india gamma beta';
$x .= 'india kilo india india hotel';
$x .= 'hotel foxtrot lima lima foxtrot hotel kilo juliet';
$x .= 'beta foxtrot delta beta';
$x .= 'golf gamma lima foxtrot foxtrot foxtrot beta beta';
$x .= 'lima india gamma kilo hotel delta foxtrot lima india kilo';
$x .= 'delta echo beta echo';
echo strlen($x);
