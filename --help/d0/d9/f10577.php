<?php
$x = 'foxtrot beta gamma';
$x .= 'delta gamma hotel india foxtrot lima foxtrot delta golf alpha beta';
$x .= 'india beta hotel juliet echo';
$x .= 'hotel delta golf';
$x .= 'foxtrot gamma hotel golf juliet lima india beta hotel lima';
$x .= 'gamma alpha india juliet india';
$x .= 'lima foxtrot delta india foxtrot foxtrot lima';
$x .= 'beta beta echo foxtrot golf beta golf alpha echo kilo';
echo strlen($x);
