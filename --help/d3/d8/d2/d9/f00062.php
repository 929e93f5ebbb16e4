<?php
$x = 'juliet golf hotel golf foxtrot foxtrot hotel india india lima alpha';
$x .= 'gamma hotel juliet gamma lima foxtrot echo kilo golf foxtrot golf delta';
$x .= 'lima golf golf beta juliet delta beta echo alpha india beta';
$x .= 'beta foxtrot delta golf golf alpha delta india kilo';
$x .= 'kilo juliet echo foxtrot foxtrot';
$x .= 'echo hotel delta hotel alpha delta golf';
$x .= 'gamma golf golf beta golf';
$x .= 'golf gamma lima beta echo beta india beta kilo alpha';
echo strlen($x);
