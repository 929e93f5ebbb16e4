<?php
$x = 'gamma alpha echo';
$x .= 'juliet juliet juliet golf beta';
$x .= 'hotel kilo india beta juliet alpha foxtrot golf echo beta india foxtrot';
$x .= 'echo lima delta alpha golf';
echo strlen($x);
