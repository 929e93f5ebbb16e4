<?php
$x = 'hotel juliet golf golf beta golf beta';
$x .= 'golf alpha foxtrot beta';
$x .= 'delta golf beta echo hotel india hotel delta gamma beta lima';
$x .= 'juliet golf kilo golf india gamma kilo lima india echo';
$x .= 'foxtrot lima kilo lima foxtrot golf beta lima juliet alpha lima';
$x .= 'delta golf alpha foxtrot echo';
$x .= 'beta hotel lima juliet echo lima delta india foxtrot juliet lima golf';
$x .= 'echo juliet foxtrot foxtrot india hotel';
$x .= 'beta delta echo kilo kilo gamma golf';
$x .= 'golf juliet alpha';
$x .= 'delta foxtrot india gamma lima kilo lima lima golf alpha';
$x .= 'foxtrot delta juliet golf alpha lima juliet';
echo strlen($x);
