<?php
$x = 'golf lima beta india alpha foxtrot lima golf';
$x .= 'echo juliet kilo india echo golf beta echo';
$x .= 'kilo alpha gamma hotel foxtrot hotel';
$x .= 'golf india gamma golf lima golf golf foxtrot hotel juliet alpha hotel';
$x .= 'delta echo echo india india';
$x .= 'echo alpha india alpha gamma lima lima hotel golf echo delta';
echo strlen($x);
