<?php
$x = 'hotel echo golf hotel';
$x .= 'foxtrot lima lima hotel alpha';
$x .= 'beta echo india delta alpha';
$x .= 'delta kilo juliet juliet';
$x .= 'echo india foxtrot golf lima foxtrot golf golf delta kilo gamma foxtrot';
echo strlen($x);
