<?php
$x = 'beta lima hotel juliet echo delta lima lima gamma kilo';
$x .= 'beta hotel alpha lima';
$x .= 'alpha juliet hotel juliet golf golf alpha echo hotel';
$x .= 'hotel echo golf juliet beta';
$x .= 'foxtrot india kilo india foxtrot juliet';
$x .= 'juliet foxtrot delta kilo';
$x .= 'echo alpha juliet echo juliet foxtrot golf';
echo strlen($x);
