<?php
$x = 'juliet lima hotel lima juliet juliet india alpha golf';
$x .= 'gamma kilo beta india juliet lima delta juliet lima golf';
$x .= 'echo golf delta';
$x .= 'echo india delta india lima gamma echo alpha beta alpha hotel alpha';
$x .= 'kilo foxtrot india india foxtrot india alpha hotel';
echo strlen($x);
